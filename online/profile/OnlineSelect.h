#pragma once
// The racket browse layer lives with its cells and gauge.
#include "online/select/OnlineSelect.h"
