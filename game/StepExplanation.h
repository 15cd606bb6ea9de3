#pragma once

#include "logic/Logic.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// Words a step of reasoning for the player, in the player's language, from what the step
// holds: the technique, its houses, cells and digits, and what it proves. Rows, columns and
// boxes count from 1, as players count them.
class StepExplanation
{
    Q_DECLARE_TR_FUNCTIONS(StepExplanation)

public:
    static QString techniqueName(logic::Technique technique);
    // One sentence that says where the technique applies, why, and what follows from it.
    static QString sentence(const logic::Step &step);

    // What kind of step it is, without giving it away: "a digit has only one place".
    static QString kindOfStep(const logic::Step &step);
    // The whole reasoning: the sentence, or for a chain each link on a line of its own.
    static QString reasoning(const logic::Step &step);

    // "r5c6"
    static QString shortCellName(int cell);
    // One cell by its name, several in the short form "r5c1, r5c3 and r6c2".
    static QString cellList(const std::vector<int> &cells);

    // "box 5", "row 3"
    static QString houseName(logic::House house);

private:
    static QString reason(const logic::Step &step);
    static QString effect(const logic::Step &step);
    static QString placementEffect(const logic::Step &step);
    static QString eliminationEffect(const logic::Step &step);
    static QString digitList(std::vector<int> digits);
    static QString houseList(const std::vector<logic::House> &houses);
    static QString houseNames(const std::vector<logic::House> &houses);
    static QString joined(const QStringList &parts);
};
