#pragma once
#include "platform/services/advert_card.h"

namespace sl {

// The game's advert card: its words and the parchment-and-ink colours of its menus.
eng::AdvertCardLook GameAdvertCardLook();

}  // namespace sl
