#include "title/share/Twitter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "framework/dialogs/DM.h"

// A failing native call is caught here: it must not take the result screen down with it.
bool Twitter::Post(const std::string& post_text, const std::string& url, const std::string& img_path) {
  try {
    engine::DeviceServices::Current().shareSheet().PostToSocial({post_text, url, img_path});
    return true;
  } catch (const std::exception& error) {
    engine::Log::Write("Twitter", std::string("post failed: ") + error.what());
  }
  if (auto dialog = DM::Instance()) dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, kPostFailedText});
  return false;
}
