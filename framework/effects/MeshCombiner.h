#pragma once

#include "engine/core/Component.h"

// Has no behaviour: it exists so that objects built with it keep their shape.
class MeshCombiner : public engine::Component {};
