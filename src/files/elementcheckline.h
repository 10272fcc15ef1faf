#pragma once
// The datasheet check's line in the element windows: one short dark-red line
// under the values (see files/elementcheck.h).

class QLabel;

namespace kavelo {

/// Readies the label: dark red, wrapped, hidden, and its room kept while
/// hidden, so that a fixed-size window keeps its size as values are typed.
void setUpElementCheckLine(QLabel& label);

/// Shows the line for these values, or hides the label when they agree.
void showElementCheckLine(QLabel& label, float qts, float qms, float qes);

}  // namespace kavelo
