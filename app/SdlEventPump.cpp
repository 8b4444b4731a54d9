/*
 * Polls SDL until its queue is empty; a quit event also goes on to the input system, if there is
 * one.
 */
#include "app/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace quorvel {

void SdlEventPump::SampleInput() {
  engine::Input* input = engine::Input::Current();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine_.RequestQuit();
    if (input) input->HandleEvent(event);
  }
}

}  // namespace quorvel
