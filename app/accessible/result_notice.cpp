/*
 * Lets a plain QObject, with no widget behind it, speak through a screen reader. Announce stores
 * the text and raises an event on the notice; the accessible object made for it reads that same
 * text back as its name, so it holds no copy.
 */
#include "app/accessible/result_notice.h"

#include <QAccessible>
#include <QAccessibleObject>

namespace skorvik {
namespace {

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(ResultNotice* notice) : QAccessibleObject(notice) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? Notice()->Text() : QString();
    }

    // Only this upward link is made here: the notice names its QObject parent's interface as its
    // own parent.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Notice()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    ResultNotice* Notice() const { return static_cast<ResultNotice*>(object()); }
};

}  // namespace

ResultNotice::ResultNotice(QObject* parent) : QObject(parent) {}

void ResultNotice::Announce(const QString& text) {
    // The text must be stored before the event goes out, since a listener may ask for the name
    // while the event is being handled.
    text_ = text;
    // A notification that comes to show is what screen readers speak
    // unasked; Qt's bridge reports ObjectShow as the object's showing state.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* NewResultNoticeAccessible(ResultNotice* notice) {
    return new NoticeAccessible(notice);
}

}  // namespace skorvik
