#include "ChainExplanation.h"

#include "StepExplanation.h"

#include <map>

using logic::ChainLink;
using logic::ChainReasoning;
using logic::HouseKind;
using logic::Step;

QString ChainExplanation::reasoning(const Step &step)
{
    switch (step.chain.form) {
    case ChainReasoning::Form::Loop:
        return loop(step);
    case ChainReasoning::Form::Refutation:
        return refutation(step);
    case ChainReasoning::Form::Contradiction:
        return contradiction(step);
    case ChainReasoning::Form::EveryCase:
        return everyCase(step);
    }
    return QString();
}

// The loop's candidates are true and false by turns, and its links hold both ways: either every
// other one is true or the rest are, and whatever sees one of each goes.
QString ChainExplanation::loop(const Step &step)
{
    const std::vector<ChainLink> &branch = step.chain.branches.front();
    const ChainLink &start = branch.front();
    QStringList onSide, offSide;
    for (size_t i = 0; i + 1 < branch.size(); ++i)
        (branch[i].on ? onSide : offSide) << candidate(branch[i].cell, branch[i].digit, true);
    std::map<int, QStringList> cellsByDigit;
    for (const logic::Elimination &elimination : step.eliminations)
        cellsByDigit[elimination.digit] << StepExplanation::shortCellName(elimination.cell);
    QStringList results;
    for (const auto &[digit, cells] : cellsByDigit)
        results << tr("%1 cannot be %2").arg(listed(cells, tr("%1 and %2"))).arg(digit);
    return lines(branch, 0, tr("If %1").arg(candidate(start.cell, start.digit, start.on)))
               .join(QStringLiteral(",\n")) +
           QStringLiteral(":\n") +
           tr("this loop holds both ways, so either %1, or %2; both ways %3.")
               .arg(listed(onSide, tr("%1 and %2")), listed(offSide, tr("%1 and %2")),
                    results.join(QStringLiteral("; ")));
}

QString ChainExplanation::refutation(const Step &step)
{
    const std::vector<ChainLink> &branch = step.chain.branches.front();
    const ChainLink &start = branch.front(), &end = branch.back();
    return lines(branch, 0, tr("If %1").arg(candidate(start.cell, start.digit, start.on)))
               .join(QStringLiteral(",\n")) +
           QStringLiteral(":\n") + conclusion(end.cell, end.digit, end.on) + QLatin1Char('.');
}

QString ChainExplanation::contradiction(const Step &step)
{
    const std::vector<ChainLink> &first = step.chain.branches[0];
    const std::vector<ChainLink> &second = step.chain.branches[1];
    const ChainLink &start = first.front();
    QString text = lines(first, 0, tr("If %1").arg(candidate(start.cell, start.digit, start.on)))
                       .join(QStringLiteral(",\n"));
    if (second.size() > 1)
        text +=
            QStringLiteral(";\n") +
            lines(second, 1, tr("but also %1").arg(link(second[1]))).join(QStringLiteral(",\n"));
    return text + QStringLiteral(":\n") +
           tr("a contradiction, so %1.").arg(conclusion(start.cell, start.digit, !start.on));
}

// The cases are both values of one candidate, the digits of one cell or the places for a digit
// in one house; one of them holds, and each leads to the same conclusion.
QString ChainExplanation::everyCase(const Step &step)
{
    const std::vector<std::vector<ChainLink>> &branches = step.chain.branches;
    const ChainLink &first = branches.front().front(), &end = branches.front().back();
    const bool bothValues = branches.size() == 2 && branches[1].front().cell == first.cell &&
                            branches[1].front().digit == first.digit;
    const bool cellCases = !bothValues && branches[1].front().cell == first.cell;
    QStringList caseNames;
    for (const std::vector<ChainLink> &branch : branches)
        caseNames << (cellCases ? QString::number(branch.front().digit)
                                : StepExplanation::shortCellName(branch.front().cell));
    QString text;
    if (cellCases)
        text = tr("%1 holds %2.")
                   .arg(StepExplanation::shortCellName(first.cell),
                        listed(caseNames, tr("%1 or %2"))) +
               QLatin1Char('\n');
    else if (!bothValues && !step.houses.empty())
        text = tr("In %1 the %2 goes in %3.")
                   .arg(StepExplanation::houseName(step.houses.front()))
                   .arg(first.digit)
                   .arg(listed(caseNames, tr("%1 or %2"))) +
               QLatin1Char('\n');
    QStringList cases;
    for (size_t b = 0; b < branches.size(); ++b) {
        const ChainLink &start = branches[b].front();
        QString opening;
        if (bothValues || (!cellCases && step.houses.empty()))
            opening = b == 0 ? tr("If %1") : tr("if %1");
        else if (cellCases)
            opening = b == 0 ? tr("If it is %1") : tr("if it is %1");
        else
            opening = b == 0 ? tr("If in %1") : tr("if in %1");
        const QString assumed = bothValues || (!cellCases && step.houses.empty())
                                    ? candidate(start.cell, start.digit, start.on)
                                    : caseNames.at(int(b));
        cases << lines(branches[b], 0, opening.arg(assumed)).join(QStringLiteral(",\n"));
    }
    QStringList others;
    for (const logic::Placement &placement : step.placements) {
        if (placement.cell != end.cell || placement.digit != end.digit || !end.on)
            others << conclusion(placement.cell, placement.digit, true);
    }
    for (const logic::Elimination &elimination : step.eliminations) {
        if (elimination.cell != end.cell || elimination.digit != end.digit || end.on)
            others << conclusion(elimination.cell, elimination.digit, false);
    }
    const QString said = conclusion(end.cell, end.digit, end.on);
    return text + cases.join(QStringLiteral(";\n")) + QStringLiteral(":\n") +
           (others.isEmpty() ? tr("either way %1.").arg(said)
                             : tr("either way %1 (and likewise %2).")
                                   .arg(said, listed(others, tr("%1 and %2"))));
}

QStringList ChainExplanation::lines(const std::vector<ChainLink> &branch, size_t first,
                                    const QString &opening)
{
    QStringList text{opening};
    for (size_t i = first + 1; i < branch.size(); ++i)
        text << (i == 1 ? tr("then %1") : tr("so %1")).arg(link(branch[i]));
    return text;
}

QString ChainExplanation::link(const ChainLink &link)
{
    const QString said = candidate(link.cell, link.digit, link.on);
    const QString reason = because(link);
    return reason.isEmpty() ? said : tr("%1 (%2)").arg(said, reason);
}

QString ChainExplanation::because(const ChainLink &link)
{
    switch (link.reason) {
    case ChainLink::Reason::Assumed:
        break;
    case ChainLink::Reason::SameCell:
        return tr("same cell");
    case ChainLink::Reason::SameHouse:
        switch (link.house.kind) {
        case HouseKind::Row:
            return tr("same row");
        case HouseKind::Column:
            return tr("same column");
        case HouseKind::Box:
            return tr("same box");
        }
        break;
    case ChainLink::Reason::OtherCandidate:
        return tr("the other candidate of its cell");
    case ChainLink::Reason::OtherPlace:
        return tr("the other place for %1 in %2")
            .arg(link.digit)
            .arg(StepExplanation::houseName(link.house));
    case ChainLink::Reason::LastCandidate:
        return tr("its last candidate");
    case ChainLink::Reason::LastPlace:
        return tr("the last place for %1 in %2")
            .arg(link.digit)
            .arg(StepExplanation::houseName(link.house));
    case ChainLink::Reason::Confined:
        return tr("the %1 of %2 is confined next to it")
            .arg(link.digit)
            .arg(StepExplanation::houseName(link.house));
    case ChainLink::Reason::Contradiction:
        return tr("%1 there would lead to a contradiction").arg(link.digit);
    }
    return QString();
}

QString ChainExplanation::candidate(int cell, int digit, bool on)
{
    return (on ? tr("%1 is %2") : tr("%1 is not %2"))
        .arg(StepExplanation::shortCellName(cell))
        .arg(digit);
}

QString ChainExplanation::conclusion(int cell, int digit, bool on)
{
    return (on ? tr("%1 must be %2") : tr("%1 cannot be %2"))
        .arg(StepExplanation::shortCellName(cell))
        .arg(digit);
}

// "a, b and c" with lastTwo "%1 and %2".
QString ChainExplanation::listed(const QStringList &items, const QString &lastTwo)
{
    if (items.size() < 2)
        return items.join(QString());
    return lastTwo.arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}
