#pragma once
// XadjustB: a behaviour the sibling episodes' scene data attach that does nothing at all.
#include "engine/script.h"

namespace library {

class XadjustB : public eng::Script {};

}  // namespace library
