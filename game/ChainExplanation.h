#pragma once

#include "logic/Logic.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// Words a chain step for the player, in the player's language, from the links the step holds:
// the assumption, then each consequence on a line of its own with why it follows from the one
// before, then what the chain proves. Cells go by their short names, "r3c4".
class ChainExplanation
{
    Q_DECLARE_TR_FUNCTIONS(ChainExplanation)

public:
    static QString reasoning(const logic::Step &step);

private:
    static QString loop(const logic::Step &step);
    static QString refutation(const logic::Step &step);
    static QString contradiction(const logic::Step &step);
    static QString everyCase(const logic::Step &step);

    // The links from first on, a line each; the first line is opened by opening.
    static QStringList lines(const std::vector<logic::ChainLink> &branch, size_t first,
                             const QString &opening);
    // "r7c4 is not 1 (same column)"
    static QString link(const logic::ChainLink &link);
    static QString because(const logic::ChainLink &link);
    // "r7c4 is 1", "r7c4 is not 1"
    static QString candidate(int cell, int digit, bool on);
    // "r7c4 must be 1", "r7c4 cannot be 1"
    static QString conclusion(int cell, int digit, bool on);
    static QString listed(const QStringList &items, const QString &lastTwo);
};
