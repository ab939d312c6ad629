#pragma once
#include "platform/core/Behaviour.h"

/// A key marker that levels place and that does nothing.
class RedsKeyCtrl : public engine::Behaviour {};
