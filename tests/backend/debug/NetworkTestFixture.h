#pragma once
// The backend test screen as its template builds it, on the account fixture's client.
#include "backend/debug/NetworkTest.h"
#include "backend/debug/NetworkTestTemplate.h"
#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {

class NetworkTestTest : public AccountFixture {
 protected:
  NetworkTest& Screen() {
    if (!screen) {
      auto* root = engine::GameObject::Create("NetworkTest");
      NetworkTestTemplate::Build(*root);
      screen = root->GetComponent<NetworkTest>();
    }
    return *screen;
  }
  // Presses and waits until the request has ended and its delegate has logged.
  void Press(void (NetworkTest::*handler)()) {
    (Screen().*handler)();
    ASSERT_TRUE(StepUntil([&] { return !Network().GetAccessFlg(); }));
    Seconds(0.1f);
  }
  NetworkTest* screen = nullptr;
};

}  // namespace backend_testing
