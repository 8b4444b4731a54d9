/*
 * Holds one shared, changeable link setting, created on first use.
 */
#include "title/screen/TitleLinks.h"

TitleLinks& TitleLinks::Get() {
  static TitleLinks links;
  return links;
}
