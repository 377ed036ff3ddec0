// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/party_maker.h"

#include "rules/ability_rules.h"
#include "rules/alignment_table.h"
#include "rules/class_table.h"
#include "rules/minimums.h"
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
    if (const auto mistake = mistakeIn(request))
        return Problem{*mistake};
    std::vector<PartyMember> party;
    std::vector<std::string> takenEntries;
    std::vector<std::string> takenRaces;
    for (int i = 0; i < request.size; ++i) {
        PartyMember member;
        member.player = request.players.value(i).trimmed();
        if (i < static_cast<int>(coveredFirst.size()))
            member.meantFor = coveredFirst[static_cast<std::size_t>(i)];

        Sheet sheet;
        attachAbilityRules(sheet);
        CharacterSession session(sheet, clock);
        session.setTableCode(request.tableCode);
        sheet.write(Field::PCPlayer, member.player.toStdString());
        Chooser chooser(takenEntries, takenRaces);
        std::optional<Choice> choice;
        PlayerAnswers answers;
        answers.arrange = [&](const AbilityRoll& roll) {
            choice = chooser.choose(member.meantFor, [&roll](std::string_view entry) {
                return *abilitiesOf(roll, arrangedFor(roll, entry));
            });
            return std::optional(arrangedFor(roll, choice ? choice->entry : "Fighter"));
        };
        const StepRules rules{request.method, request.largestHitDice};
        session.run(Step::GenerateStatistics, rules, answers);
        if (!rowOf(request.method).arranged) {
            const Abilities rolled = abilitiesOn(sheet);
            choice =
                chooser.choose(member.meantFor, [&rolled](std::string_view) { return rolled; });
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
            sheet.write(Field::PCRace, choice->race);
            session.run(Step::RacialAdjustment, rules);
            sheet.write(Field::PCClass, choice->entry);
            session.run(Step::ClassAdjustment, rules);
            std::vector<std::string_view> alignments;
            const Alignments allowed = allowedAlignments(choice->entry);
            for (std::size_t a = 0; a < alignmentList.size(); ++a)
                if (allowed & (1u << a))
                    alignments.push_back(alignmentList[a]);
            const std::size_t picked =
                alignments.size() > 1
                    ? static_cast<std::size_t>(clock.roll(static_cast<int>(alignments.size())) - 1)
                    : 0;
            sheet.write(Field::PCAlign, alignments[picked]);
            session.run(Step::HitPointsAndGold, rules);
            session.spendThievingPoints(pointsAsTheMakerSpends(sheet));
            takenEntries.push_back(choice->entry);
            takenRaces.push_back(choice->race);
        }
        member.texts = sheet.texts();
        member.log = session.rolls();
        party.push_back(std::move(member));
        if (progress)
            progress(i + 1, request.size);
    }
    return party;
}

} // namespace quillmere
