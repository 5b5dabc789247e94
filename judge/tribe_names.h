// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"

#include <span>
#include <string_view>

namespace oathmark::judge {

// The short names of the federally recognised tribes, as a learner says them ("Comanche",
// "Zuni", "Tohono O'odham"): the names of the peoples in the Bureau of Indian Affairs' list
// "Indian Entities Recognized by and Eligible To Receive Services From the United States Bureau
// of Indian Affairs", Federal Register 91 FR 4102, 30 January 2026 (575 entities, the Lumbee Tribe
// of North Carolina added after the National Defense Authorization Act for Fiscal Year 2026). It
// was the newest notice on 2 January 2027, checked against the Department of the Interior's
// announcement of it and an earlier list's entity names; the list is published again each year.
// A name is here only as the list spells it in an entity's name; places that name a village or
// rancheria alone are not.
std::span<const std::string_view> TribeShortNames();

// A question that asks for an American Indian tribe: any tribe of the list is an answer, heard
// only as spelt, so that no misspelling allowance turns one tribe or a state into another.
bool AsksForATribe(const data::TCivicsQuestion &question);

} // namespace oathmark::judge
