/*
 * Joins the text and link of a share request, puts them on the clipboard and logs the outcome;
 * both public calls differ only in the log wording.
 */
#include "engine/device/DesktopShareSheet.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

void DesktopShareSheet::Share(const ShareContent& content) { Deliver("share", content); }

void DesktopShareSheet::PostToSocial(const ShareContent& content) { Deliver("social post", content); }

void DesktopShareSheet::Deliver(const char* what, const ShareContent& content) {
  std::string clip = content.text;
  if (!content.url.empty()) clip += (clip.empty() ? "" : "\n") + content.url;
  // The video check comes first because SDL's clipboard needs that subsystem.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(clip.c_str()) == 0) {
    Log::Write("Device", std::string(what) + ": copied to the clipboard");
  } else {
    Log::Write("Device", std::string(what) + ": no clipboard, nothing shared");
  }
  // The picture's path is only logged.
  if (!content.imagePath.empty()) Log::Write("Device", std::string(what) + " image: " + content.imagePath);
}

}  // namespace engine
