#pragma once

#include <QWidget>

namespace skorvik {

// An etched box: a 1-pixel line in the palette's shadow colour (Dark) along
// the top and left edges and one in its highlight colour (Light) along the
// bottom and right edges. Two pixels thick it reads as an engraved line.
//
// For a W x H box the shadow line runs from (0, H-1) up to (0, 0) and on to
// (W-2, 0); the highlight line runs from (W-1, 0) down to (W-1, H-1) and back
// to (1, H-1). So a 6 x 2 dash is   S S S S S L
//                                   S L L L L L
// It takes no focus and ignores the mouse.
class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace skorvik
