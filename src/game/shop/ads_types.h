#pragma once

// The kinds and places of advertisements sit in the shop's leaf header, where analytics can read them too.
#include "game/shop/shop_events.h"
