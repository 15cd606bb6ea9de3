#include "Finders.h"

#include <algorithm>
#include <bitset>
#include <string>

// Strong-link chains on one digit as Sukaku Explainer finds and rates them: every choice of
// links in distinct houses, every order and direction, the first found among equals kept.
namespace logic::finders {

using houses::tables;

namespace {

// Sukaku Explainer names the kinds of house in this order, and its ratings and tie-breaks
// read the kinds of a chain's links by these numbers.
enum LinkKind { BoxLink = 0, RowLink = 1, ColumnLink = 2 };

constexpr int houseOf(int kind, int index)
{
    return kind == BoxLink ? 18 + index : kind == RowLink ? index : 9 + index;
}

// 81 cells as bits, by cell number.
using CellBits = std::bitset<81>;

// One end of a strong link: a cell, or a group of up to three cells of one line in one house.
struct Node {
    int cells[3];
    int count;
    // The houses that hold every cell of the node, as bits by house number.
    uint32_t houses;
};

// Two places for the digit in a house, or two groups that hold all of them. A house may give a
// second link over the same places (a two by two square in a box, read by rows or by columns).
struct Link {
    int kind;
    int index;
    int house;
    bool grouped;
    Node ends[2];
    // The digit's places in the house: links of one chain hold none of them in common.
    CellBits places;
};

void addCell(Node &node, int cell)
{
    node.cells[node.count++] = cell;
    uint32_t housesOfCell = 0;
    for (int h : tables.of[cell])
        housesOfCell |= 1u << h;
    node.houses &= housesOfCell;
}

constexpr Node EmptyNode{{-1, -1, -1}, 0, (1u << houses::Count) - 1};

Node nodeOf(int house, uint16_t places)
{
    Node node = EmptyNode;
    for (int k = 0; k < 9; ++k)
        if (places >> k & 1)
            addCell(node, tables.cells[house][k]);
    return node;
}

uint16_t placesAt(const int positions[], int count)
{
    uint16_t places = 0;
    for (int i = 0; i < count; ++i)
        places |= uint16_t(1u << positions[i]);
    return places;
}

// The places of a box, row by row, split for a grouped link. Shapes 0 to 8 cross at that place
// (the heart): the digit keeps out of the four places in neither the heart's row nor its
// column, and the link joins the column's other places to the row's. Shapes 9 to 14 leave one
// line of the box empty and join the other two.
struct BoxShape {
    int rectangle[4];
    int rectangleCount;
    int firstBlade[3];
    int secondBlade[3];
    int bladeSize;
};
constexpr BoxShape boxShapes[15] = {
    {{4, 5, 7, 8}, 4, {3, 6}, {1, 2}, 2},    {{3, 5, 6, 8}, 4, {4, 7}, {0, 2}, 2},
    {{3, 4, 6, 7}, 4, {5, 8}, {0, 1}, 2},    {{1, 2, 7, 8}, 4, {0, 6}, {4, 5}, 2},
    {{0, 2, 6, 8}, 4, {1, 7}, {3, 5}, 2},    {{0, 1, 6, 7}, 4, {2, 8}, {3, 4}, 2},
    {{1, 2, 4, 5}, 4, {0, 3}, {7, 8}, 2},    {{0, 2, 3, 5}, 4, {1, 4}, {6, 8}, 2},
    {{0, 1, 3, 4}, 4, {2, 5}, {6, 7}, 2},    {{6, 7, 8}, 3, {0, 1, 2}, {3, 4, 5}, 3},
    {{3, 4, 5}, 3, {0, 1, 2}, {6, 7, 8}, 3}, {{0, 1, 2}, 3, {3, 4, 5}, {6, 7, 8}, 3},
    {{2, 5, 8}, 3, {0, 3, 6}, {1, 4, 7}, 3}, {{1, 4, 7}, 3, {0, 3, 6}, {2, 5, 8}, 3},
    {{0, 3, 6}, 3, {1, 4, 7}, {2, 5, 8}, 3},
};

bool sameLine(int a, int b)
{
    return houses::rowOf(a) == houses::rowOf(b) || houses::columnOf(a) == houses::columnOf(b);
}

// The grouped links of a box whose digit has three to six places: only the first shape the
// places fit is read.
void addGroupedBoxLinks(Link link, uint16_t places, std::vector<Link> &links)
{
    const int count = houses::bitCount(places);
    for (int shape = 0; shape < 15; ++shape) {
        const BoxShape &s = boxShapes[shape];
        // A shape of two lines says nothing of three places that another shape would not.
        if (shape > 8 && count < 4)
            continue;
        if (places & placesAt(s.rectangle, s.rectangleCount))
            continue;
        const uint16_t first = places & placesAt(s.firstBlade, s.bladeSize);
        const uint16_t second = places & placesAt(s.secondBlade, s.bladeSize);
        if (first == 0 || second == 0)
            return;
        link.grouped = true;
        const int firstCount = houses::bitCount(first);
        const int secondCount = houses::bitCount(second);
        if (shape < 9 && (firstCount == 1 || secondCount == 1)) {
            // A lone place on one side; the other side is its line through the heart, which
            // the digit may hold. Sukaku Explainer leaves the heart out when both sides are
            // lone places, a link that does not hold: the heart goes with the second.
            const uint16_t lone = firstCount == 1 ? first : second;
            const uint16_t line = (firstCount == 1 ? second : first) | uint16_t(1u << shape);
            link.ends[0] = nodeOf(link.house, lone);
            link.ends[1] = nodeOf(link.house, line);
            links.push_back(link);
            return;
        }
        const uint16_t heart = shape < 9 ? places & uint16_t(1u << shape) : 0;
        link.ends[0] = nodeOf(link.house, first | heart);
        link.ends[1] = nodeOf(link.house, second | heart);
        links.push_back(link);
        // Four places in two rows and two columns split both ways.
        if (shape > 8 && count == 4 && sameLine(link.ends[0].cells[0], link.ends[1].cells[0]) &&
            sameLine(link.ends[0].cells[1], link.ends[1].cells[1])) {
            const Node split[2] = {link.ends[0], link.ends[1]};
            for (int side = 0; side < 2; ++side) {
                link.ends[side] = EmptyNode;
                addCell(link.ends[side], split[0].cells[side]);
                addCell(link.ends[side], split[1].cells[side]);
            }
            links.push_back(link);
        }
        return;
    }
}

// The grouped link of a line whose digit has three to six places in two of its boxes.
void addGroupedLineLink(Link link, uint16_t places, std::vector<Link> &links)
{
    for (int empty = 0; empty < 3; ++empty) {
        if (places >> (3 * empty) & 7)
            continue;
        const int firstSegment = empty == 0 ? 1 : 0;
        const int secondSegment = empty == 2 ? 1 : 2;
        const uint16_t first = places & uint16_t(7u << (3 * firstSegment));
        const uint16_t second = places & uint16_t(7u << (3 * secondSegment));
        if (first == 0 || second == 0)
            return;
        link.grouped = true;
        const bool secondAlone = houses::bitCount(first) > 1 && houses::bitCount(second) == 1;
        link.ends[0] = nodeOf(link.house, secondAlone ? second : first);
        link.ends[1] = nodeOf(link.house, secondAlone ? first : second);
        links.push_back(link);
        return;
    }
}

// The strong links of digit in the houses of kind, house by house.
std::vector<Link> linksOf(const CandidateGrid &grid, int digit, int kind)
{
    std::vector<Link> links;
    for (int index = 0; index < 9; ++index) {
        const int house = houseOf(kind, index);
        const uint16_t places = grid.places(house, digit);
        const int count = houses::bitCount(places);
        Link link{kind, index, house, false, {}, {}};
        for (int k = 0; k < 9; ++k)
            if (places >> k & 1)
                link.places.set(tables.cells[house][k]);
        if (count == 2) {
            link.ends[0] = nodeOf(house, places & uint16_t(-places));
            link.ends[1] = nodeOf(house, places & uint16_t(places - 1));
            // Two places of a box in one line are that line's link, or no link.
            if (kind == BoxLink && sameLine(link.ends[0].cells[0], link.ends[1].cells[0]))
                continue;
            links.push_back(link);
        } else if (count > 2 && count <= 6) {
            if (kind == BoxLink)
                addGroupedBoxLinks(link, places, links);
            else
                addGroupedLineLink(link, places, links);
        }
    }
    return links;
}

// The house two nodes share, trying columns, rows and boxes in turn; -1 for none.
int sharedHouse(const Node &a, const Node &b)
{
    constexpr uint32_t Rows = 0x1FF;
    constexpr uint32_t Columns = Rows << 9;
    const uint32_t shared = a.houses & b.houses;
    if (shared & Columns)
        return __builtin_ctz(shared & Columns);
    if (shared & Rows)
        return __builtin_ctz(shared & Rows);
    return shared ? __builtin_ctz(shared) : -1;
}

bool seesAll(int cell, const Node &node)
{
    for (int i = 0; i < node.count; ++i)
        if (!houses::sees(cell, node.cells[i]))
            return false;
    return true;
}

// Adds to step the digit's open places that see both nodes and lie in none of the excluded
// houses; returns how many.
int eliminateSeenByBoth(const CandidateGrid &grid, int digit, const Node &a, const Node &b,
                        const CellBits &excluded, Step &step)
{
    int count = 0;
    for (int cell : tables.peers[a.cells[0]]) {
        if (grid.isPlaced(cell) || !grid.has(cell, digit) || excluded.test(cell) ||
            !seesAll(cell, a) || !seesAll(cell, b))
            continue;
        bool known = false;
        for (const Elimination &e : step.eliminations)
            known = known || e.cell == cell;
        if (!known)
            addElimination(step, cell, digit);
        ++count;
    }
    return count;
}

std::string digitsOf(const int kinds[], int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += char('0' + kinds[i]);
    return text;
}

// Sukaku Explainer's name of a chain's link kinds, read the same from either end and with
// rows and columns swapped: the last key by which it orders steps of equal rating and reach.
std::string kindsKey(const int kinds[], int count)
{
    const std::string forward = digitsOf(kinds, count);
    const std::string backward(forward.rbegin(), forward.rend());
    const std::string chosen = forward <= backward ? forward : backward;
    std::string lines;
    std::string swappedBackward;
    std::string swapped;
    bool hasRow = false;
    for (char kind : chosen) {
        if (kind == '1') {
            hasRow = true;
            swappedBackward.insert(0, 1, '2');
            swapped += '2';
            lines += '1';
        } else if (kind == '2') {
            swappedBackward.insert(0, 1, '1');
            swapped += '1';
            lines += '1';
        } else {
            swappedBackward.insert(0, 1, kind);
            swapped += kind;
            lines += kind;
        }
    }
    if (!hasRow)
        return lines;
    const std::string &least = std::min(swappedBackward, swapped);
    return std::min(chosen, least);
}

// Sukaku Explainer's default set stops at four links.
constexpr int MostLinks = 4;

// Where a chain's links lie and which ends they join, as it is tested.
struct Chain {
    const Link *links[MostLinks];
    int size;
    int digit;
    // The chain's rating in tenths should any of its links be grouped.
    int groupedTenths;
    const TechniqueRow &row;
};

// The best step so far and the keys that rank it.
struct BestChain {
    std::optional<Step> step;
    int tenths = 0;
    int reach = 0;
    std::string key;
};

// The chain's variant in its row, by the houses its links lie in.
enum ChainVariant { LinesOfOneKind, BoxesOrBothLines, AllKinds, Grouped };

// Rated as Sukaku Explainer rates it, by the number of links (the row) and the houses.
int chainTenths(const TechniqueRow &row, const int kinds[], int size, bool grouped)
{
    bool inBox = false;
    bool inRow = false;
    bool inColumn = false;
    for (int i = 0; i < size; ++i) {
        inBox = inBox || kinds[i] == BoxLink;
        inRow = inRow || kinds[i] == RowLink;
        inColumn = inColumn || kinds[i] == ColumnLink;
    }
    const ChainVariant variant = grouped                        ? Grouped
                                 : inBox && inRow && inColumn   ? AllKinds
                                 : inBox || (inRow && inColumn) ? BoxesOrBothLines
                                                                : LinesOfOneKind;
    return ratingTenths(row, variant);
}

// What ranks a set of links before its orders are tried: its rating and how many of its links
// are grouped.
struct SetRank {
    int tenths;
    int groupedLinks;
};

// One order of the chain's links (order) and the end each starts from (from): a step when the
// ends join and something is eliminated. A closed chain, an X-loop, is taken from its first
// house only, once per direction.
void tryOrder(const CandidateGrid &grid, const Chain &chain, const SetRank &rank, const int order[],
              const int from[], bool firstHouseLeads, BestChain &best)
{
    const int size = chain.size;
    int weakHouses[MostLinks - 1];
    for (int w = 0; w + 1 < size; ++w) {
        const Node &end = chain.links[order[w]]->ends[1 - from[w]];
        const Node &next = chain.links[order[w + 1]]->ends[from[w + 1]];
        weakHouses[w] = sharedHouse(end, next);
        if (weakHouses[w] < 0)
            return;
    }
    const Node &start = chain.links[order[0]]->ends[from[0]];
    const Node &finish = chain.links[order[size - 1]]->ends[1 - from[size - 1]];
    const int closingHouse = sharedHouse(start, finish);
    const bool loop = closingHouse >= 0;
    if (loop && (!firstHouseLeads || from[0] != 0))
        return;

    CellBits excluded;
    for (int i = 0; i < size; ++i)
        for (int cell : tables.cells[chain.links[i]->house])
            excluded.set(cell);
    if (!loop)
        for (int w = 0; w + 1 < size; ++w)
            for (int cell : tables.cells[weakHouses[w]])
                excluded.set(cell);

    int kinds[MostLinks];
    for (int i = 0; i < size; ++i)
        kinds[i] = chain.links[order[i]]->kind;

    Step step = startStep(chain.row.technique, rank.tenths);
    int reach = eliminateSeenByBoth(grid, chain.digit, start, finish, excluded, step);
    if (loop)
        for (int w = 0; w + 1 < size; ++w)
            reach +=
                eliminateSeenByBoth(grid, chain.digit, chain.links[order[w]]->ends[1 - from[w]],
                                    chain.links[order[w + 1]]->ends[from[w + 1]], excluded, step);
    if (step.eliminations.empty())
        return;
    const std::string key = char('0' + rank.groupedLinks) + kindsKey(kinds, size);
    if (best.step && (rank.tenths == best.tenths &&
                      (reach < best.reach || (reach == best.reach && key >= best.key))))
        return;

    step.digits = {chain.digit};
    for (int i = 0; i < size; ++i) {
        const Link &link = *chain.links[order[i]];
        for (int side : {from[i], 1 - from[i]})
            for (int k = 0; k < link.ends[side].count; ++k)
                step.patternCells.push_back(link.ends[side].cells[k]);
        step.houses.push_back(houses::house(link.house));
    }
    for (int w = 0; w + 1 < size; ++w)
        step.houses.push_back(houses::house(weakHouses[w]));
    if (loop)
        step.houses.push_back(houses::house(closingHouse));
    best.step = std::move(step);
    best.tenths = rank.tenths;
    best.reach = reach;
    best.key = key;
}

// An order reads the same as its reverse taken from the other end: only the smaller is tried.
bool readsForward(const int order[], int size)
{
    for (int i = 0; i < size; ++i) {
        if (order[i] != order[size - 1 - i])
            return order[i] < order[size - 1 - i];
    }
    return true;
}

// Sukaku Explainer numbers boxes before rows before columns.
int houseNumber(const Link &link)
{
    return (link.kind == BoxLink ? 0 : link.kind == RowLink ? 10 : 20) + link.index;
}

bool joins(const Link &a, const Link &b)
{
    for (const Node &x : a.ends)
        for (const Node &y : b.ends)
            if (x.houses & y.houses)
                return true;
    return false;
}

// Whether one chain could run through all size links, given which pairs join: they are
// connected.
bool connected(const bool (&joined)[MostLinks][MostLinks], int size)
{
    unsigned reached = 1;
    for (int round = 1; round < size; ++round)
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                if ((reached >> i & 1) && joined[i][j])
                    reached |= 1u << j;
    return reached == (1u << size) - 1;
}

// Every order of the chosen links, in the order of Heap's countdown permutations, and every
// choice of ends, the last link's varying fastest. The set's rating does not hang on the
// order: a set rated above the best step so far, or whose links cannot all join, is passed
// over, and so is an order in which a link cannot join the next.
void tryOrders(const CandidateGrid &grid, const Chain &chain, BestChain &best)
{
    const int size = chain.size;
    SetRank rank{0, 0};
    int kinds[MostLinks] = {};
    for (int i = 0; i < size; ++i) {
        rank.groupedLinks += chain.links[i]->grouped ? 1 : 0;
        kinds[i] = chain.links[i]->kind;
    }
    rank.tenths = chainTenths(chain.row, kinds, size, rank.groupedLinks > 0);
    if (best.step && rank.tenths > best.tenths)
        return;
    // Which links have ends in a common house: an order must join each to the next.
    bool joined[MostLinks][MostLinks];
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            joined[i][j] = i != j && joins(*chain.links[i], *chain.links[j]);
    if (!connected(joined, size))
        return;
    int firstHouse = 0;
    for (int i = 1; i < size; ++i)
        if (houseNumber(*chain.links[i]) < houseNumber(*chain.links[firstHouse]))
            firstHouse = i;
    int order[MostLinks];
    int countdown[MostLinks + 1];
    for (int i = 0; i < size; ++i)
        order[i] = countdown[i] = i;
    countdown[size] = size;
    const auto tryEnds = [&] {
        if (!readsForward(order, size))
            return;
        for (int i = 0; i + 1 < size; ++i)
            if (!joined[order[i]][order[i + 1]])
                return;
        for (int ends = 0; ends < 1 << size; ++ends) {
            int from[MostLinks];
            for (int i = 0; i < size; ++i)
                from[i] = ends >> (size - 1 - i) & 1;
            tryOrder(grid, chain, rank, order, from, order[0] == firstHouse, best);
        }
    };
    tryEnds();
    int s = 1;
    while (s < size) {
        --countdown[s];
        const int t = s % 2 * countdown[s];
        std::swap(order[t], order[s]);
        tryEnds();
        s = 1;
        while (countdown[s] == 0) {
            countdown[s] = s;
            ++s;
        }
    }
}

// Chooses the chain's links slot by slot, each of the kind kinds gives it, in house order when
// a slot has the kind of the slot before; no two links share a place.
void chooseLinks(const CandidateGrid &grid, const std::vector<Link> (&byKind)[3], const int kinds[],
                 Chain &chain, int slot, int previousIndex, CellBits used, BestChain &best)
{
    if (slot == chain.size || slot == MostLinks) {
        tryOrders(grid, chain, best);
        return;
    }
    const int kind = kinds[slot];
    const bool sameKind = slot > 0 && kinds[slot - 1] == kind;
    for (const Link &link : byKind[kind]) {
        if ((sameKind && link.index <= previousIndex) ||
            (link.grouped && best.step && chain.groupedTenths > best.tenths))
            continue;
        if ((used & link.places).any())
            continue;
        chain.links[slot] = &link;
        chooseLinks(grid, byKind, kinds, chain, slot + 1, link.index, used | link.places, best);
    }
}

} // namespace

std::optional<Step> strongLinks(const CandidateGrid &grid, Technique technique, int links)
{
    if (links < 2 || links > MostLinks)
        return std::nullopt;
    const TechniqueRow &row = techniqueRow(technique);
    std::vector<Link> byDigit[9][3];
    for (int digit = 1; digit <= 9; ++digit)
        for (int kind = 0; kind < 3; ++kind)
            byDigit[digit - 1][kind] = linksOf(grid, digit, kind);
    BestChain best;
    // The kinds of the links, in ascending order, the last slot's kind varying slowest. Kinds
    // that rate above the best step so far, even without a group, are passed over.
    int kinds[MostLinks];
    const auto eachKinds = [&](auto &&self, int slot, int highest) -> void {
        if (slot < 0) {
            if (best.step && chainTenths(row, kinds, links, false) > best.tenths)
                return;
            const int groupedTenths = chainTenths(row, kinds, links, true);
            for (int digit = 1; digit <= 9; ++digit) {
                Chain chain{{}, links, digit, groupedTenths, row};
                chooseLinks(grid, byDigit[digit - 1], kinds, chain, 0, -1, CellBits{}, best);
            }
            return;
        }
        for (int kind = 0; kind <= highest; ++kind) {
            kinds[slot] = kind;
            self(self, slot - 1, kind);
        }
    };
    for (int last = 0; last < 3; ++last) {
        kinds[links - 1] = last;
        eachKinds(eachKinds, links - 2, last);
    }
    return best.step;
}

} // namespace logic::finders
