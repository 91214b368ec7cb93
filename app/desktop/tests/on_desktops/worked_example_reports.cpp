// Prints the reports the worked example gives, the season report first, each
// as its pane holds it, lines joined by newlines, for the desktop checks to
// compare with what they copy out of the window.

#include <iostream>

#include "test_support/fixed_texts.h"

int main(int argc, char** argv) {
    const std::string which = argc == 2 ? argv[1] : "";
    if (which != "season" && which != "last-five") {
        std::cerr << "usage: " << argv[0] << " season|last-five\n";
        return 2;
    }
    const skorvik::test::ReportLines& lines =
        which == "season" ? skorvik::test::kSeasonReportAB : skorvik::test::kLastFiveReport;
    for (std::size_t i = 0; i < lines.size(); ++i) std::cout << (i ? "\n" : "") << lines[i];
    return 0;
}
