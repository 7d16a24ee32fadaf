#include "game/create/UnlockList.h"
#include "game/economy/SlimeEconomy.h"
#include "game/shell/GameManager.h"
