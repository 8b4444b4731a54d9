/*
 * Hands out one shared read-only layout, built from the defaults on first use.
 */
#include "match/field/CourtLayout.h"

const CourtLayout& CourtLayout::Default() {
  static const CourtLayout layout;
  return layout;
}
