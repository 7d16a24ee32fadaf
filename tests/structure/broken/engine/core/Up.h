#include "game/common/Utilities.h"
