// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/party_maker.h"

#include "rules/ability_rules.h"
#include "rules/alignment_table.h"
#include "rules/class_table.h"
#include "rules/minimums.h"
#include "rules/name_lists.h"
#include "rules/prime_requisites.h"
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "rules/thieving_skills.h"
#include "session/character_session.h"
#include "sheet/numbers.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps/thieving_points.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace quillmere {
namespace {

struct PartyWords {
    Q_DECLARE_TR_FUNCTIONS(PartyMaker)
};

constexpr std::array<Field, abilityCount> abilityFields{Field::STG, Field::DEX, Field::CON,
                                                        Field::INL, Field::WIS, Field::CHA};

// The groups the first characters of a party cover, in turn.
constexpr std::array<ClassGroup, 4> coveredFirst{ClassGroup::Warrior, ClassGroup::Priest,
                                                 ClassGroup::Rogue, ClassGroup::Wizard};

QString groupWords(ClassGroup group) {
    switch (group) {
    case ClassGroup::Warrior:
        return PartyWords::tr("a warrior");
    case ClassGroup::Priest:
        return PartyWords::tr("a priest");
    case ClassGroup::Rogue:
        return PartyWords::tr("a rogue");
    case ClassGroup::Wizard:
        return PartyWords::tr("a wizard");
    }
    return {};
}

bool inGroup(std::string_view entry, ClassGroup group) {
    const auto classes = classesOf(entry);
    return classes && std::ranges::any_of(*classes, [group](const SingleClass& single) {
               return single.group == group;
           });
}

// A race and a class entry for the abilities, as the steps would take them.
struct Choice {
    std::string race;
    std::string entry;
};

// Whether the steps accept the race and then the class for these abilities:
// the very race step on a sheet of its own, then the minimums of every class
// of the entry.
bool stepsAccept(const Abilities& abilities, std::string_view race, std::string_view entry) {
    if (!mayTake(race, entry))
        return false;
    Sheet trial;
    for (std::size_t i = 0; i < abilityCount; ++i)
        trial.write(abilityFields[i], numberText(abilities[i]));
    trial.write(Field::PCRace, race);
    if (adjustForRace(trial).result != RaceOutcome::Result::Accepted)
        return false;
    return meets(trial, classRequirements(entry));
}

// Chooses the class entry and race for a character. abilitiesFor gives the
// abilities the character would have for an entry (arranged for it where the
// method lets the player arrange).
class Chooser {
public:
    Chooser(std::vector<std::string>& takenEntries, std::vector<std::string>& takenRaces)
        : takenEntries_(takenEntries), takenRaces_(takenRaces) {}

    template <typename AbilitiesFor>
    std::optional<Choice> choose(std::optional<ClassGroup> group, AbilitiesFor abilitiesFor) {
        if (group)
            if (auto choice = best(abilitiesFor, [group](std::string_view entry) {
                    return inGroup(entry, *group);
                }))
                return choice;
        return best(abilitiesFor, [](std::string_view) { return true; });
    }

private:
    template <typename AbilitiesFor, typename Wanted>
    std::optional<Choice> best(AbilitiesFor& abilitiesFor, Wanted wanted) {
        // Entries not yet in the party first; any entry once none is left.
        for (const bool allowTaken : {false, true}) {
            std::vector<std::pair<double, std::string_view>> ranked;
            for (const std::string_view entry : classList)
                if (wanted(entry) && (allowTaken || !taken(takenEntries_, entry)))
                    ranked.emplace_back(primeRequisiteMean(abilitiesFor(entry), entry), entry);
            std::ranges::stable_sort(ranked, std::greater{},
                                     &std::pair<double, std::string_view>::first);
            for (const auto& [suits, entry] : ranked)
                if (auto race = raceFor(abilitiesFor(entry), entry))
                    return Choice{*race, std::string(entry)};
        }
        return std::nullopt;
    }

    // Races not yet in the party first, each in the list's order.
    std::optional<std::string> raceFor(const Abilities& abilities, std::string_view entry) const {
        for (const bool allowTaken : {false, true})
            for (const std::string_view race : raceList)
                if (taken(takenRaces_, race) == allowTaken && stepsAccept(abilities, race, entry))
                    return std::string(race);
        return std::nullopt;
    }

    static bool taken(const std::vector<std::string>& list, std::string_view name) {
        return std::ranges::find(list, name) != list.end();
    }

    std::vector<std::string>& takenEntries_;
    std::vector<std::string>& takenRaces_;
};

Abilities abilitiesOn(const Sheet& sheet) {
    Abilities abilities{};
    for (std::size_t i = 0; i < abilityCount; ++i)
        abilities[i] = static_cast<int>(lenientReading(sheet.text(abilityFields[i])));
    return abilities;
}

// One of the candidates, by a die of as many sides as there are of them.
std::string_view pickedBy(RandomSource& clock, const std::vector<std::string_view>& candidates) {
    if (candidates.size() < 2) // a die has two sides or more
        return candidates.empty() ? std::string_view() : candidates.front();
    return candidates[static_cast<std::size_t>(clock.roll(static_cast<int>(candidates.size())) -
                                               1)];
}

// An alignment the class allows, by the class's own rule, and no evil one
// unless any is asked for.
std::string_view alignmentFor(std::string_view entry, bool anyAlignment, RandomSource& clock) {
    std::vector<std::string_view> alignments;
    for (std::size_t a = 0; a < alignmentList.size(); ++a)
        if (!alignmentRefusal(entry, alignmentList[a]) &&
            (anyAlignment || (goodAndNeutral & (1u << a)) != 0))
            alignments.push_back(alignmentList[a]);
    return pickedBy(clock, alignments);
}

static_assert(std::ranges::all_of(namesByRace,
                                  [](const RaceNames& list) {
                                      return list.names.size() >=
                                             static_cast<std::size_t>(PartyRequest::largest);
                                  }),
              "a party of the largest size all of one race needs a name for each");

// A name of the race that no member before has.
std::string_view nameFor(std::string_view race, const std::vector<std::string>& takenNames,
                         RandomSource& clock) {
    std::vector<std::string_view> names;
    for (const std::string_view name : namesFor(race))
        if (std::ranges::find(takenNames, name) == takenNames.end())
            names.push_back(name);
    return pickedBy(clock, names);
}

// What the members made so far took, for the next to take something else.
struct TakenSoFar {
    std::vector<std::string> entries;
    std::vector<std::string> races;
    std::vector<std::string> names;
};

// The race and class, both adjustments, the alignment, hit points and gold,
// and the thieving skills: the steps after the roll, for the choice made.
void finishAs(CharacterSession& session, Sheet& sheet, const Choice& choice,
              const PartyRequest& request, RandomSource& clock) {
    const StepRules rules{request.method, request.largestHitDice};
    sheet.write(Field::PCRace, choice.race);
    session.run(Step::RacialAdjustment, rules);
    sheet.write(Field::PCClass, choice.entry);
    session.run(Step::ClassAdjustment, rules);
    sheet.write(Field::PCAlign, alignmentFor(choice.entry, request.anyAlignment, clock));
    session.run(Step::HitPointsAndGold, rules);
    session.spendThievingPoints(pointsAsTheMakerSpends(sheet));
}

// The member at the place in the party, made by the steps through a session
// of its own.
PartyMember makeMember(const PartyRequest& request, int place, RandomSource& clock,
                       TakenSoFar& taken) {
    PartyMember member;
    member.player = request.players.value(place).trimmed();
    if (place < static_cast<int>(coveredFirst.size()))
        member.meantFor = coveredFirst[static_cast<std::size_t>(place)];

    Sheet sheet;
    attachAbilityRules(sheet);
    CharacterSession session(sheet, clock);
    session.setTableCode(request.tableCode);
    sheet.write(Field::PCPlayer, member.player.toStdString());
    Chooser chooser(taken.entries, taken.races);
    std::optional<Choice> choice;
    PlayerAnswers answers;
    answers.arrange = [&](const AbilityRoll& roll) {
        choice = chooser.choose(member.meantFor, [&roll](std::string_view entry) {
            return *abilitiesOf(roll, arrangedFor(roll, entry));
        });
        return std::optional(arrangedFor(roll, choice ? choice->entry : "Fighter"));
    };
    session.run(Step::GenerateStatistics, {request.method, request.largestHitDice}, answers);
    if (!rowOf(request.method).arranged) {
        const Abilities rolled = abilitiesOn(sheet);
        choice = chooser.choose(member.meantFor, [&rolled](std::string_view) { return rolled; });
    }
    // Every class has its minimums, so rolls too low for all of them leave
    // the character with its abilities alone, and say so.
    if (member.meantFor && !(choice && inGroup(choice->entry, *member.meantFor)))
        member.missedGroup = PartyWords::tr("could not be %1: no race and class of that group "
                                            "meets the rolls")
                                 .arg(groupWords(*member.meantFor));
    else if (!choice)
        member.missedGroup = PartyWords::tr("no race and class meets the rolls");
    if (choice) {
        finishAs(session, sheet, *choice, request, clock);
        taken.entries.push_back(choice->entry);
        taken.races.push_back(choice->race);
    }
    // Named once the race is known; one the rolls left without a race takes
    // a human name.
    const std::string_view name = nameFor(choice ? choice->race : "", taken.names, clock);
    sheet.write(Field::PCName, name);
    taken.names.emplace_back(name);
    member.texts = sheet.texts();
    member.log = session.rolls();
    return member;
}

} // namespace

std::optional<QString> mistakeIn(const PartyRequest& request) {
    if (request.size < 1 || request.size > PartyRequest::largest)
        return PartyWords::tr("A party is of 1 to %1 characters, not %2.")
            .arg(PartyRequest::largest)
            .arg(request.size);
    if (!request.tableCode.trimmed().isEmpty() && request.players.size() != request.size)
        return PartyWords::tr("Under a table code each character is rolled for its player: "
                              "%1 characters need %1 players' names, and %2 were given.")
            .arg(request.size)
            .arg(request.players.size());
    return std::nullopt;
}

SkillValues pointsAsTheMakerSpends(const Sheet& sheet) {
    // Open Locks, Find/Remove Traps, Move Silently, Hide in Shadows, Pick
    // Pockets, Detect Noise, Climb Walls, Read Languages.
    constexpr std::array<std::size_t, skillCount> order{1, 2, 3, 4, 0, 5, 6, 7};
    SkillValues points{};
    for (const std::size_t skill : order) {
        // As much as the limits let this skill take, checked by the step's own test.
        for (int more = 30; more > 0; --more) {
            SkillValues trying = points;
            trying[skill] = more;
            if (checkThievingPoints(sheet, trying).result == ThievingPointsOutcome::Result::Spent) {
                points = trying;
                break;
            }
        }
    }
    return points;
}

Reading<std::vector<PartyMember>> makeParty(const PartyRequest& request, RandomSource& clock,
                                            const std::function<void(int, int)>& progress) {
    // A problem is told within a sentence of the teller's, so it has no stop
    // of its own.
    if (const auto mistake = mistakeIn(request))
        return Problem{mistake->endsWith(QLatin1Char('.')) ? mistake->chopped(1) : *mistake};
    std::vector<PartyMember> party;
    TakenSoFar taken;
    for (int i = 0; i < request.size; ++i) {
        party.push_back(makeMember(request, i, clock, taken));
        if (progress)
            progress(i + 1, request.size);
    }
    return party;
}

} // namespace quillmere
