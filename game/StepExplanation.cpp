#include "StepExplanation.h"

#include "CellName.h"
#include "ChainExplanation.h"

#include <QStringList>

#include <algorithm>
#include <map>

using logic::House;
using logic::HouseKind;
using logic::Step;
using logic::Technique;

QString StepExplanation::techniqueName(Technique technique)
{
    return QCoreApplication::translate(logic::TechniqueTitleContext,
                                       logic::techniqueTitle(technique));
}

QString StepExplanation::sentence(const Step &step)
{
    const bool placesOne = step.placements.size() == 1;
    const bool hasHouse = !step.houses.empty();
    switch (step.technique) {
    case Technique::FullHouse:
        if (placesOne && hasHouse) {
            return tr("In %1 only %2 is empty, so it takes the missing %3.")
                .arg(houseName(step.houses.front()), cellName(step.placements.front().cell))
                .arg(step.placements.front().digit);
        }
        break;
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        if (placesOne && hasHouse) {
            return tr("In %1 the %2 fits only in %3.")
                .arg(houseName(step.houses.front()))
                .arg(step.placements.front().digit)
                .arg(cellName(step.placements.front().cell));
        }
        break;
    case Technique::NakedSingle:
        if (placesOne) {
            return tr("Only the %1 is left for %2: every other digit is in its row, column or "
                      "box, or has been ruled out there.")
                .arg(step.placements.front().digit)
                .arg(cellName(step.placements.front().cell));
        }
        break;
    case Technique::DirectPointing:
    case Technique::DirectClaiming:
        // The third house is where the single is left.
        if (placesOne && step.houses.size() >= 3) {
            return tr("In %1 the %2 fits only in %3, so in %4 it fits only in %5.")
                .arg(houseName(step.houses[0]))
                .arg(step.placements.front().digit)
                .arg(houseName(step.houses[1]), houseName(step.houses[2]),
                     cellName(step.placements.front().cell));
        }
        break;
    case Technique::DirectHiddenPair:
    case Technique::DirectHiddenTriple:
        if (placesOne && hasHouse) {
            return tr("In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.")
                .arg(houseName(step.houses.front()), digitList(step.digits),
                     cellList(step.patternCells))
                .arg(step.placements.front().digit)
                .arg(cellName(step.placements.front().cell));
        }
        break;
    case Technique::BugPlusOne:
        if (placesOne) {
            return tr("Every open cell but %1 has only two candidates, so it takes the %2: "
                      "without it the puzzle would have two solutions.")
                .arg(cellName(step.placements.front().cell))
                .arg(step.placements.front().digit);
        }
        break;
    default:
        break;
    }
    if (logic::isChain(step.technique) || step.patternCells.empty())
        return tr("A chain through %1 shows that %2.")
            .arg(cellList(step.patternCells), effect(step));
    return tr("%1, so %2.").arg(reason(step), effect(step));
}

QString StepExplanation::kindOfStep(const Step &step)
{
    switch (logic::techniqueFamily(step.technique)) {
    case logic::TechniqueFamily::Singles:
        return step.technique == Technique::NakedSingle ? tr("a cell has only one digit left")
                                                        : tr("a digit has only one place");
    case logic::TechniqueFamily::Intersections:
        return tr("a digit is held where a line and a box cross");
    case logic::TechniqueFamily::Subsets:
        return tr("a few cells share a few digits");
    case logic::TechniqueFamily::Fish:
        return tr("a digit's places line up across several lines");
    case logic::TechniqueFamily::Wings:
        return tr("cells of two digits pinch a digit between them");
    case logic::TechniqueFamily::StrongLinks:
        return tr("a digit's pairs of places link up end to end");
    case logic::TechniqueFamily::AlmostLockedSetWings:
        return tr("a cell of two digits and a few cells with one digit too many pinch a digit");
    case logic::TechniqueFamily::Uniqueness:
        return tr("a pattern would give the puzzle a second solution");
    case logic::TechniqueFamily::AlignedExclusion:
        return tr("two cells that see each other cannot take every pair of digits");
    case logic::TechniqueFamily::Chains:
    case logic::TechniqueFamily::Nishio:
    case logic::TechniqueFamily::MultipleChains:
    case logic::TechniqueFamily::DynamicChains:
    case logic::TechniqueFamily::NestedChains:
        break;
    }
    return tr("a chain of consequences rules a digit out");
}

// A chain is followed link by link: each consequence on a line of its own after the assumption
// it starts from.
QString StepExplanation::reasoning(const Step &step)
{
    if (step.chain.branches.empty())
        return sentence(step);
    return ChainExplanation::reasoning(step);
}

QString StepExplanation::shortCellName(int cell)
{
    return tr("r%1c%2").arg(cell / 9 + 1).arg(cell % 9 + 1);
}

QString StepExplanation::cellList(const std::vector<int> &cells)
{
    if (cells.size() == 1)
        return cellName(cells.front());
    QStringList names;
    for (int cell : cells)
        names << shortCellName(cell);
    return joined(names);
}

// Where the technique applies and why, for the techniques that prove something of other cells.
QString StepExplanation::reason(const Step &step)
{
    const int digit = step.digits.empty() ? 0 : step.digits.front();
    switch (step.technique) {
    case Technique::DirectPointing:
    case Technique::DirectClaiming:
    case Technique::Pointing:
    case Technique::Claiming:
        // The digit's places in the first house all lie in the second.
        if (step.houses.size() < 2 || digit == 0)
            break;
        return tr("In %1 the %2 fits only in %3")
            .arg(houseName(step.houses[0]))
            .arg(digit)
            .arg(houseName(step.houses[1]));
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        // The digit's places in the base lines all lie in as many cover lines.
        if (step.houses.empty() || digit == 0)
            break;
        std::vector<House> bases;
        std::vector<House> covers;
        for (const House &house : step.houses)
            (house.kind == step.houses.front().kind ? bases : covers).push_back(house);
        if (covers.empty())
            break;
        return tr("In %1 the %2 fits only in %3")
            .arg(houseList(bases))
            .arg(digit)
            .arg(houseList(covers));
    }
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        if (step.houses.empty())
            break;
        return tr("In %1 the cells %2 hold only the digits %3 between them")
            .arg(houseName(step.houses.front()), cellList(step.patternCells),
                 digitList(step.digits));
    case Technique::DirectHiddenPair:
    case Technique::DirectHiddenTriple:
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        if (step.houses.empty())
            break;
        return tr("In %1 the digits %2 fit only in the cells %3")
            .arg(houseName(step.houses.front()), digitList(step.digits),
                 cellList(step.patternCells));
    case Technique::XYWing:
    case Technique::XYZWing: {
        // The pivot comes first, the two pincers after it.
        if (step.patternCells.size() != 3 || step.eliminations.empty())
            break;
        const int pivot = step.patternCells.front();
        // In an XYZ-Wing the pivot itself may hold the digit, in an XY-Wing only the pincers.
        const std::vector<int> holders(step.patternCells.begin() +
                                           (step.technique == Technique::XYWing ? 1 : 0),
                                       step.patternCells.end());
        return tr("Whichever digit %1 takes, one of the cells %2 holds the %3")
            .arg(cellName(pivot), cellList(holders))
            .arg(step.eliminations.front().digit);
    }
    case Technique::AlignedPairExclusion:
    case Technique::AlignedTripletExclusion: {
        // The base cells come first, the cells they all see after them.
        const size_t baseSize = step.technique == Technique::AlignedPairExclusion ? 2 : 3;
        if (step.patternCells.size() <= baseSize)
            break;
        const std::vector<int> base(step.patternCells.begin(),
                                    step.patternCells.begin() + baseSize);
        const std::vector<int> seen(step.patternCells.begin() + baseSize, step.patternCells.end());
        return tr("Whatever digits %1 take, they may not repeat one in a house they share nor "
                  "take every candidate of a cell they all see (%2)")
            .arg(cellList(base), cellList(seen));
    }
    case Technique::BugType2:
    case Technique::BugType4:
        return tr("Without their extra candidates the cells %1 would leave every open cell two "
                  "candidates and every digit two places in each house, a pattern that never "
                  "has one solution")
            .arg(cellList(step.patternCells));
    case Technique::TurbotFish:
    case Technique::ThreeStrongLinks:
    case Technique::FourStrongLinks: {
        // The houses of the links come first, then those that join them: one fewer for a
        // chain, as many for a loop.
        const size_t links = (step.houses.size() + 1) / 2;
        if (step.houses.size() < 3 || digit == 0)
            break;
        const std::vector<House> linked(step.houses.begin(), step.houses.begin() + links);
        const std::vector<House> joining(step.houses.begin() + links, step.houses.end());
        if (joining.size() == links) {
            return tr("In each of %1 the %2 has two places, or two groups of places in a line, "
                      "linked into a loop through %3: the %2 holds every other place around it")
                .arg(houseNames(linked))
                .arg(digit)
                .arg(houseNames(joining));
        }
        return tr("In each of %1 the %2 has two places, or two groups of places in a line, "
                  "linked end to end through %3: one end of the chain or the other holds the %2")
            .arg(houseNames(linked))
            .arg(digit)
            .arg(houseNames(joining));
    }
    case Technique::WXYZWing:
    case Technique::VWXYZWing:
    case Technique::UVWXYZWing:
    case Technique::TUVWXYZWing: {
        // The cells of the set come first, the cell of two digits last.
        if (step.patternCells.size() < 4 || step.digits.size() < 4)
            break;
        const std::vector<int> set(step.patternCells.begin(), step.patternCells.end() - 1);
        return tr("The cells %1 hold only the digits %2, one more than there are cells, and %3 "
                  "holds two of them: one is among the cells only where they see %3, so it is "
                  "in %3 or among them but not both, which leaves the other in %3 or among them")
            .arg(cellList(set), digitList(step.digits), shortCellName(step.patternCells.back()));
    }
    case Technique::UniqueRectangle:
        // The first two digits are the pair the pattern's cells would share.
        if (step.digits.size() < 2)
            break;
        return tr("Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle "
                  "would have two solutions")
            .arg(cellList(step.patternCells), digitList({step.digits[0], step.digits[1]}));
    default:
        break;
    }
    return tr("The cells %1 form a %2")
        .arg(cellList(step.patternCells), techniqueName(step.technique));
}

QString StepExplanation::effect(const Step &step)
{
    return step.placements.empty() ? eliminationEffect(step) : placementEffect(step);
}

QString StepExplanation::placementEffect(const Step &step)
{
    QStringList parts;
    for (const logic::Placement &placement : step.placements)
        parts << tr("%1 takes the %2").arg(cellName(placement.cell)).arg(placement.digit);
    return joined(parts);
}

// Said digit by digit or cell by cell, whichever takes fewer words.
QString StepExplanation::eliminationEffect(const Step &step)
{
    std::map<int, std::vector<int>> cellsByDigit;
    std::map<int, std::vector<int>> digitsByCell;
    for (const logic::Elimination &elimination : step.eliminations) {
        cellsByDigit[elimination.digit].push_back(elimination.cell);
        digitsByCell[elimination.cell].push_back(elimination.digit);
    }
    QStringList parts;
    if (cellsByDigit.size() <= digitsByCell.size()) {
        for (const auto &[digit, cells] : cellsByDigit)
            parts << tr("the %1 is ruled out in %2").arg(digit).arg(cellList(cells));
    } else {
        for (const auto &[cell, digits] : digitsByCell)
            parts << tr("%1 cannot hold %2").arg(cellName(cell), digitList(digits));
    }
    return parts.join(QStringLiteral("; "));
}

QString StepExplanation::digitList(std::vector<int> digits)
{
    std::sort(digits.begin(), digits.end());
    digits.erase(std::unique(digits.begin(), digits.end()), digits.end());
    QStringList parts;
    for (int digit : digits)
        parts << QString::number(digit);
    return joined(parts);
}

QString StepExplanation::houseName(House house)
{
    switch (house.kind) {
    case HouseKind::Row:
        return tr("row %1").arg(house.index + 1);
    case HouseKind::Column:
        return tr("column %1").arg(house.index + 1);
    case HouseKind::Box:
        return tr("box %1").arg(house.index + 1);
    }
    return QString();
}

// Houses of any kind, each by its name: "row 2, column 5 and box 4".
QString StepExplanation::houseNames(const std::vector<House> &houses)
{
    QStringList names;
    for (const House &house : houses)
        names << houseName(house);
    return joined(names);
}

// Houses of one kind: "row 2", "rows 2 and 5".
QString StepExplanation::houseList(const std::vector<House> &houses)
{
    if (houses.size() == 1)
        return houseName(houses.front());
    QStringList numbers;
    for (const House &house : houses)
        numbers << QString::number(house.index + 1);
    switch (houses.front().kind) {
    case HouseKind::Row:
        return tr("rows %1").arg(joined(numbers));
    case HouseKind::Column:
        return tr("columns %1").arg(joined(numbers));
    case HouseKind::Box:
        return tr("boxes %1").arg(joined(numbers));
    }
    return QString();
}

QString StepExplanation::joined(const QStringList &parts)
{
    if (parts.size() < 2)
        return parts.join(QString());
    return tr("%1 and %2")
        .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.last());
}
