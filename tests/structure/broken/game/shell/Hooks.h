#include "game/sim/SlimePhysics.h"
#include "game/startup/AdvertManager.h"
