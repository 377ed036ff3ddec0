// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillmere {

class Sheet;

// Attaches the Strength, Strength percentile, Dexterity, Constitution and
// language tables to the fields they are keyed by, so that every write of
// one of those fields refreshes its row; and the saving throws to the class
// picker, the racial saving throw bonus to the Constitution and the race step.
void attachAbilityRules(Sheet& sheet);

// Every ability table's row again, as its field's rule writes it: for a
// sheet put in place whole, whose rules have not run.
void applyAbilityTables(Sheet& sheet);

// The spell-caster table belongs to no field; the class step applies it.
// True when the Intelligence has a row, which it then wrote.
bool applySpellCasterTable(Sheet& sheet);

} // namespace quillmere
