#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace forms {

// The keyboard's way to what a click on a picture or a label does: Space or Return on the
// control presses it while held and clicks it when let go, as the left button does. Keys that
// repeat while held change nothing; the focus leaving it while held lets it go without a click.
// The control takes the focus in the tab order by its own policy (its form gives it Tab focus);
// the window connects the signals to its handlers.
class KeyClick final : public QObject {
    Q_OBJECT

public:
    enum class Keys {
        SpaceAndReturn,
        SpaceOnly, // the window gives Return a meaning of its own
    };

    // Made a child of the control, it lasts as long as the control.
    explicit KeyClick(QWidget* control, Keys keys = Keys::SpaceAndReturn);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool works(const QKeyEvent* key) const;

    Keys m_keys;
    int m_held = 0; // the key that holds the control pressed, 0 while none does
};

} // namespace forms
