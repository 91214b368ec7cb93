/*
 * Presents the check box to assistive technology through Qt's accessibility framework. Once the
 * factory is installed, Qt gets an interface from it that reads the box afresh at each query and
 * turns the toggle action into a click. Changes travel the other way: the announce functions build
 * events and pass them to one replaceable sink.
 */
#include "controls/check_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "controls/vekCheckBox.h"

namespace skorvik {

namespace {

class CheckBoxAccessible : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(TvekCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->Checked();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget takes precedence over the caption.
        if (t == QAccessible::Name && Box()->accessibleName().isEmpty()) return Box()->Caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == toggleAction() && Box()->isEnabled())
            Box()->Click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast holds because the constructor accepts nothing but a TvekCheckBox.
    TvekCheckBox* Box() const { return static_cast<TvekCheckBox*>(widget()); }
};

// Qt asks once per class of the object's hierarchy, most derived first; the
// cast answers at the first question, whatever the class is called.
QAccessibleInterface* CheckBoxFactory(const QString&, QObject* object) {
    if (auto* box = qobject_cast<TvekCheckBox*>(object)) return new CheckBoxAccessible(box);
    return nullptr;
}

AnnouncementSink sink = &QAccessible::updateAccessibility;

}  // namespace

void InstallCheckBoxAccessibility() {
    // The static's initializer runs once, so repeated calls don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(CheckBoxFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceCheckedChange(TvekCheckBox& box) {
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for unchecking too; the current
    // value comes from state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(&box, changed);
    sink(&event);
}

void AnnounceNameChange(TvekCheckBox& box) {
    QAccessibleEvent event(&box, QAccessible::NameChanged);
    sink(&event);
}

// Returns the sink it replaces so that the caller can put it back.
AnnouncementSink SetAnnouncementSink(AnnouncementSink replacement) {
    const AnnouncementSink previous = sink;
    sink = replacement;
    return previous;
}

}  // namespace skorvik
