// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "register/resume.h"

#include <string>

namespace kd2 {

// The refusal for pair k holding both of its names where no reservation explains it.
std::string bothNamesText(const RegisterPairs& reg, std::size_t k);

// What an empty file without the reservation's stamp, found where a cut-off run's reservation would
// be, most likely is; the first sentence of both the resume's refusal and the undo's note.
std::string unmarkedReservationText(const RegisterPairs& reg, const LeftReservation& left);

// Pair k of `check` holds both names, and every other pair's state is in check.renamed. Where the
// volume may hold reservations, the names that a run cut off in the middle of pair k can have
// reserved (by the states of the other pairs: a run goes in pair order) are looked at: a stamped
// reservation under one, the file under the other, becomes check.reservation and the pair takes the
// state of its file; an empty file without the stamp under one, check.unmarked, with check.stop
// saying what to do. Anything else stops the check as a changed directory.
void judgeBothNames(const RegisterPairs& reg, std::size_t k, ResumeCheck& check);

} // namespace kd2
