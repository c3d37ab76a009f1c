// The notice on a real X server with xfwm4 (tests/support/x11), with the texts the program sends:
// every one can be read whole, apart from the picture of its background.
#include "biorhythms/frmBio.h"
#include "biorule/BioRule.h"
#include "forms/Forms.h"
#include "shell/BioAlerts.h"
#include "shell/Notif.h"
#include "shell/ShellState.h"
#include "support/TempProgramFolder.h"
#include "support/X11Desktop.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QRegion>

#include <gtest/gtest.h>

#include <cstdlib>

using shell::Notif;
using shell::shellState;

namespace {

// The alert the background window sends for `t` days lived, at the level that shows every group.
QString alertFor(double t) {
    const auto values = [](double at) {
        const biorhythms::CycleValues v = biorhythms::cycleValues(at);
        return shell::CycleValues{v[0], v[1], v[2], v[3]};
    };
    shell::AlertInputs in;
    in.now = values(t);
    in.later = values(t + biorhythms::kOneHour);
    in.earlier = values(t - biorhythms::kOneHour);
    return shell::composeAlert(in, QStringLiteral("maxi")).textoNotif;
}

// Where a label's text stands as the label draws it, wrapped at its words where it wraps, in its
// window's coordinates.
QRectF drawnText(const QLabel& label) {
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    return QFontMetricsF(label.font())
        .boundingRect(label.contentsRect(), flags, label.text())
        .translated(label.pos());
}

// What a label draws by itself over nothing (its text, its own ground), in its window's
// coordinates.
QRegion inkOf(QLabel& label) {
    QImage alone(label.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    label.render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    QRegion ink;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (qAlpha(alone.pixel(x, y)) > 0) {
                ink += QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(label.pos());
}

// The parts of the background that are a picture and not its plain paper: pixels unlike the paper
// of their row (the paper only changes down the window), inside its one-pixel border.
QRegion pictureOf(const QImage& background) {
    constexpr int kTolerance = 8;
    QRegion picture;
    for (int y = 0; y < background.height(); ++y) {
        const QColor paper = background.pixelColor(1, y);
        for (int x = 1; x < background.width() - 1; ++x) {
            const QColor c = background.pixelColor(x, y);
            if (std::abs(c.red() - paper.red()) > kTolerance ||
                std::abs(c.green() - paper.green()) > kTolerance ||
                std::abs(c.blue() - paper.blue()) > kTolerance) {
                picture += QRect(x, y, 1, 1);
            }
        }
    }
    return picture;
}

class X11Notif : public testing_support::X11LayoutTest {
protected:
    void SetUp() override {
        X11LayoutTest::SetUp();
        shell::resetShellState();
        Notif::setSlideDuration(0);
    }
    void TearDown() override {
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Notif::setSlideDuration(Notif::kDefaultSlideMs);
    }

    testing_support::TempProgramFolder folder;
};

} // namespace

// The birth-date help of the Biorhythms window and the welcome of the Card of the Day window
// (short backgrounds), an alert of one phase (the middle one) and the alert that wraps to the most
// lines in 120 years of a life, tried minute by minute (the long one).
TEST_F(X11Notif, EveryNoticeReadsWholeApartFromItsPicture) {
    const std::pair<QString, int> notices[] = {
        {biorhythms::frmBio::kHelpNotice, Notif::kShortHeightTwips},
        {QStringLiteral("Welcome to Velarcana, change the birth date to calculate biorhythms."),
         Notif::kShortHeightTwips},
        {alertFor(7.0), Notif::kMediumHeightTwips},
        {alertFor(7343.023613), Notif::kLongHeightTwips},
    };
    for (const auto& [text, height] : notices) {
        shellState().textoNotif = text;
        Notif& notice = *forms::Forms::instance().get<Notif>();
        ASSERT_TRUE(shellState().notifVisible);
        const std::string name = text.left(24).toStdString();
        EXPECT_EQ(notice.heightTwips(), height) << name;

        const QRect window(QPoint(0, 0), notice.size());
        const QLabel& background = *notice.findChild<QLabel*>("Picture1");
        ASSERT_EQ(background.geometry(), window) << name << ": the paper covers the window";
        const QRegion picture = pictureOf(background.pixmap().toImage());
        ASSERT_FALSE(picture.isEmpty()) << name;

        QLabel& body = *notice.findChild<QLabel*>("mTexto");
        ASSERT_EQ(body.text(), QString(text).replace("\r\n", "\n"));
        for (QLabel* label : {&body, notice.findChild<QLabel*>("LabelTit")}) {
            const QRectF drawn = drawnText(*label);
            EXPECT_TRUE(QRectF(label->geometry()).contains(drawn)) << name << ": cut";
            EXPECT_TRUE(QRectF(window).contains(drawn)) << name << ": off the window";
            EXPECT_FALSE(picture.intersects(inkOf(*label)))
                << name << ": " << label->objectName().toStdString() << " over the picture";
        }
        EXPECT_FALSE(picture.intersects(notice.findChild<QLabel*>("Image1")->geometry()))
            << name << ": the close picture over the background's";

        notice.Image1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
