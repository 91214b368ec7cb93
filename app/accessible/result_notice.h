#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;

namespace skorvik {

// A message for assistive technology alone: Announce() has a screen reader
// speak it as a notification where the user is, and nothing appears on the
// screen, nor does the focus move. The notice is no part of the window's
// accessible tree; it shows only in the announcement.
class ResultNotice : public QObject {
    Q_OBJECT

public:
    explicit ResultNotice(QObject* parent = nullptr);

    // Keeps `text` as the notice's text and announces it, even when it is
    // the same as the last.
    void Announce(const QString& text);

    QString Text() const { return text_; }

private:
    QString text_;
};

// The notice as assistive technology sees it: a notification named with its
// text, within the window, without children.
QAccessibleInterface* NewResultNoticeAccessible(ResultNotice* notice);

}  // namespace skorvik
