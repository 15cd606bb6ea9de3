#pragma once

#include "Logic.h"

#include <string>
#include <vector>

// Pieces of the English sentences that explain steps; rows, columns and boxes count from 1.
namespace logic::wording {

// "row 5, column 6"
std::string cell(int cell);
// "box 5", "row 2", "column 9"
std::string house(House house);
std::string house(int houseIndex);
// "7", "3 and 7", "3, 7 and 9"; with conjunction "or", "3, 7 or 9"
std::string digits(unsigned digitSet, const char *conjunction = "and");
// The text with its first letter in capitals, to open a sentence.
std::string capitalized(std::string text);
// "a 7", "an 8"
std::string aDigit(int digit);
// "row 1, column 2; row 4, column 2 and row 5, column 2"
std::string cells(const std::vector<int> &cells);
// "rows 2 and 5", "columns 1, 4 and 8"
std::string lines(bool rows, unsigned indexSet);

} // namespace logic::wording
