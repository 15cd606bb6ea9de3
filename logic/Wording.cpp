#include "Wording.h"

#include "Houses.h"

namespace logic::wording {

namespace {

std::string joined(const std::vector<std::string> &parts, const char *conjunction = "and",
                   const char *separator = ", ")
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? std::string(" ") + conjunction + " " : separator;
        text += parts[i];
    }
    return text;
}

} // namespace

std::string cell(int cell)
{
    return "row " + std::to_string(cell / 9 + 1) + ", column " + std::to_string(cell % 9 + 1);
}

std::string house(House house)
{
    static const char *const kinds[] = {"row ", "column ", "box "};
    return kinds[static_cast<int>(house.kind)] + std::to_string(house.index + 1);
}

std::string house(int houseIndex) { return house(houses::house(houseIndex)); }

std::string digits(unsigned digitSet, const char *conjunction)
{
    std::vector<std::string> parts;
    for (int d = 1; d <= 9; ++d)
        if (digitSet >> (d - 1) & 1)
            parts.push_back(std::to_string(d));
    return joined(parts, conjunction);
}

std::string capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string aDigit(int digit) { return (digit == 8 ? "an " : "a ") + std::to_string(digit); }

// Each cell's name has a comma of its own, so the cells of a list are kept apart by semicolons.
std::string cells(const std::vector<int> &cellList)
{
    std::vector<std::string> parts;
    for (int c : cellList)
        parts.push_back(cell(c));
    return joined(parts, "and", "; ");
}

std::string lines(bool rows, unsigned indexSet)
{
    std::vector<std::string> parts;
    for (int i = 0; i < 9; ++i)
        if (indexSet >> i & 1)
            parts.push_back(std::to_string(i + 1));
    return (rows ? "rows " : "columns ") + joined(parts);
}

} // namespace logic::wording
