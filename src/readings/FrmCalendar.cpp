/*
 * Shows the reading of a chosen day. The calendar offers only days from the Gregorian reform on
 * and drives Calendar1_Click. That handler clears the last day's alert, then writes the day's
 * text, its card, its zodiac sign (with an alert where the sign changes that day) and the moon's
 * phase picture and tip. The card, sign, hemisphere and moon values live in shared shell, readings
 * and moon state. Picture labels act as buttons through the event filter and KeyClick, while the
 * buttons and Go-to items switch modules; loadModule shows today without reading it.
 */
#include "readings/FrmCalendar.h"

#include "cards/CardRules.h"
#include "forms/KeyClick.h"
#include "forms/Look.h"
#include "forms/NightSky.h"
#include "forms/UiPictures.h"
#include "moon/MoonCalendar.h"
#include "moon/MoonCycle.h"
#include "moon/MoonPhase.h"
#include "moon/MoonState.h"
#include "readings/MensajeCarta.h"
#include "readings/ReadingControls.h"
#include "readings/ReadingsState.h"
#include "readings/SignDisplay.h"
#include "readings/SignTexts.h"
#include "runtime/Clock.h"
#include "runtime/MessageBox.h"
#include "runtime/ProgramFolder.h"
#include "runtime/SystemFormats.h"
#include "runtime/TextFile.h"
#include "shell/FrmTimer.h"
#include "shell/RotarImagen.h"
#include "shell/Settings.h"
#include "shell/SharedTables.h"
#include "shell/ShellState.h"
#include "shell/WindowNames.h"
#include "signs/SignPeriods.h"
#include "ui_FrmCalendar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextCharFormat>

#include <array>

namespace readings {
using shell::kFrmBio;
using shell::kFrmCartaDia;
using shell::kFrmName;
using shell::kFrmoracle;
using shell::kFrmVelarcana;

namespace {

const QString kSignChangeTip = QStringLiteral("Change of sign, click for further information.");
const QString kCardBack = QStringLiteral("\\amenores\\reverso.jpg");

constexpr runtime::DateValue kLocalNoon = 0.5;
// Scales of the half phase angle: above kWaxingUpToHalfAngle, phaseText counts toward New. At 50%,
// a half angle under kQuarterHalfAngle is the first quarter and one over it the last; exactly
// kQuarterHalfAngle falls to phaseText.
constexpr runtime::Long kWaxingUpToHalfAngle = 90;
constexpr runtime::Long kQuarterHalfAngle = 100;
constexpr int kHalfAnglePerPicture = 6;
constexpr int kUnturnedBorder = 4; // pixels on the right and at the bottom

// The runtime's number-to-text conversion: a blank in the sign position of a positive number.
QString withSignPosition(int number) {
    // Example: 7 gives " 7" and -3 gives "-3"; showDateText relies on that blank to set the number
    // apart from the word before it.
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

QString wholePercent(double value) {
    // The moon code reads an empty result, or "%" alone once the sign is added, as zero.
    return runtime::formatNumber(value, QStringLiteral("###"));
}

// Noon of a day by the date type's own arithmetic: before 30 December 1899 the time of a date
// value counts forward from its midnight, so adding 0.5 would reach the next day's noon.
runtime::DateValue localNoon(runtime::DateValue day) {
    return runtime::addDays(day, kLocalNoon);
}

} // namespace

FrmCalendar::FrmCalendar()
    : shell::ModuleForm(QString::fromLatin1(kName), QStringLiteral("Another Day...")),
      MnuBio(addGoToItem(QStringLiteral("MnuBio"), QStringLiteral("Biorhythms"), kFrmBio)),
      MnuNom(addGoToItem(QStringLiteral("MnuNom"), QStringLiteral("Names"), kFrmName)),
      MnuOracul(addGoToItem(QStringLiteral("MnuOracul"), QStringLiteral("Oracle"), kFrmoracle)),
      MnuCdia(addGoToItem(QStringLiteral("MnuCdia"), QStringLiteral("Card of Day"), kFrmCartaDia)),
      MnuNum(addGoToItem(QStringLiteral("MnuNum"), QStringLiteral("Numbers"), kFrmVelarcana)),
      MnuSal(MnuSalir), ui(std::make_unique<Ui::FrmCalendar>()) {
    ui->setupUi(this);
    setFixedSize(size());
    // Before the reform the moon would read a day of the Julian calendar, ten days off the
    // weekday, card and sign of the Gregorian day shown: only days where all agree are offered.
    ui->Calendar1->setDateRange(runtime::toQDate(moon::kGregorianReformDate), runtime::lastDate());
    // Reads the minimum date, so it must follow setDateRange.
    greyDaysBeforeTheFirst();
    MnuAbout->setText(QStringLiteral("About"));
    MnuIr->setTitle(QStringLiteral("Ir a..."));
    MnuSal->setObjectName(QStringLiteral("MnuSal"));
    // Cuts whatever the base form connected to the inherited exit action, so that only
    // MnuSal_Click, which unloads all forms, runs.
    disconnect(MnuSal, &QAction::triggered, this, nullptr);
    connect(MnuSal, &QAction::triggered, this, &FrmCalendar::MnuSal_Click);
    styleControls();
    connectControls();
}

FrmCalendar::~FrmCalendar() = default;

// The calendar only shades the days of its first month that it does not offer: they are written
// as the days of the months around it are, so that they do not look as if they could be chosen.
void FrmCalendar::greyDaysBeforeTheFirst() {
    const QDate first = ui->Calendar1->minimumDate();
    // Example: a minimum on the 15th of its month greys days 1 to 14 with the disabled text
    // colour.
    QTextCharFormat notOffered;
    notOffered.setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    for (QDate day(first.year(), first.month(), 1); day < first; day = day.addDays(1)) {
        ui->Calendar1->setDateTextFormat(day, notOffered);
    }
}

void FrmCalendar::styleControls() {
    forms::applyLook(this, {{forms::Style::Text, {ui->LabelZod}},
                            {forms::Style::Caption, {ui->LblFecha, ui->LabelFase}},
                            {forms::Style::Field, {ui->TxtFecha, ui->TextZod}},
                            {forms::Style::Flat, {ui->CmdSalir}}});
    ui->Calendar1->setFont(forms::arialFont(9));
    for (QWidget* text : {static_cast<QWidget*>(ui->LblFecha), static_cast<QWidget*>(ui->TxtFecha),
                          static_cast<QWidget*>(ui->LabelFase)}) {
        text->setFont(forms::sansSerifFont(9));
    }
    ui->LabelZod->setFont(forms::sansSerifFont(11, true));
    ui->TextZod->setFont(forms::sansSerifFont(9));
    for (QLabel* centred :
         {ui->LabelZod, ui->LabelFase, ui->Imgfechasel, ui->ImageZod, ui->ImgLuna}) {
        centred->setAlignment(Qt::AlignCenter);
    }
    // Overrides the centring just set, since moonOfDate paints its picture at the top left of a
    // box of the label's size.
    ui->ImgLuna->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The card back is shown until a day is chosen; without the file the label stays empty.
    const QPixmap back(runtime::programPath(kCardBack));
    if (!back.isNull()) {
        ui->Imgfechasel->setPixmap(
            back.scaled(ui->Imgfechasel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    ui->ImageAlert->setPixmap(forms::uiPicture(QStringLiteral("alert")));
    ui->ARButtonBio->setPicture(forms::uiPicture(QStringLiteral("biorhythms")));
    ui->CmdSalir->setIcon(QIcon(forms::uiPicture(QStringLiteral("minimize"))));
    ui->CmdSalir->setIconSize(ui->CmdSalir->size());
    ui->TextZod->setReadOnly(true);
    for (QWidget* hidden :
         {static_cast<QWidget*>(ui->ImageAlert), static_cast<QWidget*>(ui->LabelFase),
          static_cast<QWidget*>(ui->TextZod)}) {
        // Shown only later: the alert on a day of sign change, the phase label after a reading,
        // and the sign text while its picture is pressed.
        hidden->hide();
    }
    for (QWidget* clickable :
         {static_cast<QWidget*>(ui->Imgfechasel), static_cast<QWidget*>(ui->ImageAlert),
          static_cast<QWidget*>(ui->ImageZod), static_cast<QWidget*>(ui->CmdSalir)}) {
        clickable->setCursor(Qt::PointingHandCursor);
    }
}

void FrmCalendar::connectControls() {
    // The reading follows the chosen day however it is chosen: a click, the keys that move the
    // selection (arrows, Page Up and Down, Home, End), a typed date, or Return or Space on it.
    connect(ui->Calendar1, &QCalendarWidget::clicked, this, &FrmCalendar::Calendar1_Click);
    // One choice may raise more than one of these signals. Each call rebuilds the whole reading
    // from the selected date, so the result is the same, though lecturas counts every call.
    connect(ui->Calendar1, &QCalendarWidget::selectionChanged, this, &FrmCalendar::Calendar1_Click);
    connect(ui->Calendar1, &QCalendarWidget::activated, this, &FrmCalendar::Calendar1_Click);
    connect(new forms::KeyClick(ui->Calendar1->focusProxy(), forms::KeyClick::Keys::SpaceOnly),
            &forms::KeyClick::clicked, this, &FrmCalendar::Calendar1_Click);
    connect(ui->ARButtonHoy, &QPushButton::clicked, this, &FrmCalendar::ARButtonHoy_Click);
    connect(ui->ARButtonNom, &QPushButton::clicked, this, &FrmCalendar::ARButtonNom_Click);
    connect(ui->ARButtonOra, &QPushButton::clicked, this, &FrmCalendar::ARButtonOra_Click);
    connect(ui->ARButtonNum, &QPushButton::clicked, this, &FrmCalendar::ARButtonNum_Click);
    connect(ui->ARButtonBio, &QPushButton::clicked, this, &FrmCalendar::ARButtonBio_Click);
    connect(ui->CmdSalir, &QPushButton::clicked, this, &FrmCalendar::CmdSalir_Click);
    for (QLabel* watched : {ui->Imgfechasel, ui->ImageZod, ui->ImageAlert}) {
        // Mouse presses on these pictures reach eventFilter; the KeyClick objects below give them
        // keyboard counterparts.
        watched->installEventFilter(this);
    }
    connect(new forms::KeyClick(ui->Imgfechasel), &forms::KeyClick::clicked, this,
            &FrmCalendar::Imgfechasel_Click);
    auto* sign = new forms::KeyClick(ui->ImageZod);
    // Press and release rather than a click, so the sign's description shows only while held.
    connect(sign, &forms::KeyClick::pressed, this, &FrmCalendar::ImageZod_MouseDown);
    connect(sign, &forms::KeyClick::released, this, &FrmCalendar::ImageZod_MouseUp);
    connect(new forms::KeyClick(ui->ImageAlert), &forms::KeyClick::clicked, this,
            &FrmCalendar::ImageAlert_Click);
}

void FrmCalendar::loadModule() {
    // Started here, no other window has set the hemisphere yet: the saved one holds.
    shell::ShellState& s = shell::shellState();
    // Empty means no window has set it yet; any saved value other than "Sur" gives "Norte".
    if (s.hemisferioSel.isEmpty()) {
        const QString saved =
            shell::readOption(shell::LeerHemisferio, QStringLiteral("Hemisferio"));
        s.hemisferioSel =
            saved == QLatin1String("Sur") ? QStringLiteral("Sur") : QStringLiteral("Norte");
    }
    // Today is shown, but nothing is read until the user chooses a day.
    const QSignalBlocker quiet(ui->Calendar1);
    ui->Calendar1->setSelectedDate(runtime::toQDate(runtime::Today()));
}

void FrmCalendar::Calendar1_Click() {
    // ImageZod_MouseDown ignores presses while this count is zero.
    ++lecturas;
    // The last day's alert, change instant and season text are cleared first. Only showSignPeriod
    // sets them again, and it sets the alert only for a day of change.
    ui->ImageAlert->hide();
    ui->ImageAlert->setToolTip(QString());
    instanteCambio.reset();
    textoEstacion.clear();
    const runtime::DateValue chosen = runtime::fromQDate(ui->Calendar1->selectedDate());
    showDateText(chosen);
    showCard(chosen);
    signOfDate(chosen);
    moonOfDate(chosen);
    ui->LabelFase->show();
}

void FrmCalendar::showDateText(runtime::DateValue chosen) {
    // Example: weekday name, " , ", month name, " 7", " of", then the year with its leading blank.
    ui->TxtFecha->setText(
        runtime::localWeekdayName(runtime::weekdayOf(chosen)) + QStringLiteral(" , ") +
        moon::MonthToName(static_cast<runtime::Integer>(runtime::monthOf(chosen))) +
        withSignPosition(runtime::dayOf(chosen)) + QStringLiteral(" of") +
        withSignPosition(runtime::yearOf(chosen)));
}

void FrmCalendar::showCard(runtime::DateValue chosen) {
    shell::ShellState& s = shell::shellState();
    // The card number also goes to the shared state, and Imgfechasel_Click sets it from here
    // again.
    cartaFecha = cardOfDateText(runtime::shortDateText(chosen));
    s.numCarta = cartaFecha;
    const QPixmap picture = forms::pictureFile(cardPicturePath(cartaFecha, s.tipoCarta));
    // A missing picture clears the label rather than keeping the previous day's card.
    ui->Imgfechasel->setPixmap(picture.isNull()
                                   ? QPixmap()
                                   : picture.scaled(ui->Imgfechasel->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
    shell::tituloCarta();
    // Card numbers start at 1 while the title list starts at 0, so a number below 1 gives no tip.
    // The list is indexed only after tituloCarta has run.
    ui->Imgfechasel->setToolTip(cartaFecha >= 1 ? s.TitulosCartas[cartaFecha - 1] : QString());
}

void FrmCalendar::signOfDate(runtime::DateValue chosen) {
    // Both name tables are loaded before showSignPeriod indexes them by the period's sign.
    shell::cargarSignosEs();
    shell::cargarSignosEn();
    // Local noon of the day, tested against the universal-time periods without conversion.
    const auto period = findSignPeriod(localNoon(chosen));
    // No stored period covers the day, so mostrarSigno shows the sign on this window, and this
    // function sets no alert or season text.
    if (!period) {
        mostrarSigno(chosen, this);
        return;
    }
    showSignPeriod(*period, chosen);
}

void FrmCalendar::showSignPeriod(const SignPeriod& period, runtime::DateValue chosen) {
    const shell::ShellState& s = shell::shellState();
    const runtime::Integer sign = period.sign;
    ui->ImageZod->setPixmap(
        QPixmap(runtime::programPath(QStringLiteral("\\signos\\") + s.signosEs[sign] + "_sm.gif")));
    ui->LabelZod->setText(s.signosEn[sign]);
    ui->ImageZod->setToolTip(periodRangeText(period));
    // Shared, so the description shown on a press reads the sign of this reading.
    readingsState().numSigno = sign;
    // Only a day on which the sign changes yields an instant, and it is kept for ImageAlert_Click.
    if (const auto change = signChangeOn(period, chosen)) {
        ui->ImageAlert->show();
        ui->ImageAlert->setToolTip(kSignChangeTip);
        instanteCambio = *change;
    }
    // Southern whenever the hemisphere is set and is not "Norte".
    textoEstacion =
        seasonText(runtime::monthOf(chosen),
                   !s.hemisferioSel.isEmpty() && s.hemisferioSel != QLatin1String("Norte"));
}

void FrmCalendar::ImageAlert_Click() {
    // With no change on the chosen day the alert is hidden, and a click does nothing.
    if (!instanteCambio) {
        return;
    }
    // The instant is stored in universal time and shown in local time; its time text also stays in
    // the shared moon state.
    const runtime::DateValue local = moon::UniversalToLocal(*instanteCambio);
    moon::MoonState& m = moon::moonState();
    m.horaLocalTxt = runtime::longTimeText(local);
    runtime::MsgBox(signChangeMessage(runtime::shortDateText(local), m.horaLocalTxt, textoEstacion),
                    runtime::vbInformation, QStringLiteral("Info"));
}

runtime::Integer FrmCalendar::moonPictureOfHalfAngle(runtime::Long halfAngle) {
    // Example: half angles 0 to 6 give picture 0; 7 to 12 give (7-1)/6 = 1 up to (12-1)/6 = 1; 13
    // gives 2. Large angles stop at kLastMoonPicture.
    if (halfAngle <= kHalfAnglePerPicture) {
        return 0;
    }
    return static_cast<runtime::Integer>(
        std::min<runtime::Long>((halfAngle - 1) / kHalfAnglePerPicture, kLastMoonPicture));
}

void FrmCalendar::moonOfDate(runtime::DateValue chosen) {
    const runtime::DateValue d = localNoon(chosen);
    // Fills the shared moon state, so the illumination read next belongs to this day.
    moon::MoonCycle(d);
    const double illumination = moon::moonState().iluminacionLuna;
    // Rounded half to even: a phase angle of 13 gives 6.5, then 6, and so picture 0.
    const auto halfAngle =
        static_cast<runtime::Long>(runtime::roundHalfEven(moon::PhaseAngle(d) / 2.0));
    const QString percent = wholePercent(illumination * 100) + QLatin1Char('%');
    QString tip;
    // The names follow the formatted whole percent, not the raw illumination.
    if (percent == QLatin1String("100%")) {
        tip = QStringLiteral("Full Moon");
    } else if (percent == QLatin1String("%")) {
        tip = QStringLiteral("New Moon");
    } else if (percent == QLatin1String("50%") && halfAngle < kQuarterHalfAngle) {
        tip = QStringLiteral("First Quarter");
    } else if (percent == QLatin1String("50%") && halfAngle > kQuarterHalfAngle) {
        tip = QStringLiteral("Last Quarter");
    } else {
        tip = phaseText(d, halfAngle, illumination);
    }
    ui->ImgLuna->setToolTip(tip);
    // A transparent box of the label's size: a smaller picture leaves the rest clear, and a
    // missing one leaves the box empty.
    QImage box(ui->ImgLuna->size(), QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    const QImage picture(runtime::programPath(
        QStringLiteral("\\lunagif\\moon%1.gif").arg(moonPictureOfHalfAngle(halfAngle))));
    if (!picture.isNull()) {
        QPainter painter(&box);
        painter.drawImage(0, 0, picture);
    }
    if (shell::shellState().hemisferioSel == QLatin1String("Sur")) {
        // In the southern hemisphere the box is turned, except for kUnturnedBorder pixels at its
        // right and bottom.
        shell::RotarImagen(box, 1, 0, 0, box.width() - kUnturnedBorder,
                           box.height() - kUnturnedBorder);
    }
    ui->ImgLuna->setPixmap(QPixmap::fromImage(box));
}

QString FrmCalendar::phaseText(runtime::DateValue d, runtime::Long halfAngle,
                               double illumination) const {
    // Named on the scale of the angle and the illumination, for every day the calendar offers.
    const QString name = moon::PhaseNameByJD(d);
    // Past the waxing range the text counts toward New, using the rounded dark share. Example:
    // illumination 0.25 passes 100 - 25 = 75 to Porcentaje.
    if (halfAngle > kWaxingUpToHalfAngle) {
        const runtime::Single q =
            shell::FrmTimer::Porcentaje(runtime::roundHalfEven(100 - illumination * 100), 100);
        const QString whole = wholePercent(q);
        // An empty whole percent is read as zero dark, so the moon is full; "100" means fully
        // dark.
        if (whole.isEmpty()) {
            return QStringLiteral("Full Moon");
        }
        if (whole == QLatin1String("100")) {
            return QStringLiteral("New Moon");
        }
        return name + QStringLiteral(": ") + runtime::formatNumber(q, QStringLiteral("0.00")) +
               QStringLiteral("% of New");
    }
    // On the waxing side a zero percent is New Moon; otherwise the text gives the percent of Full
    // with two decimals.
    if (wholePercent(illumination * 100).isEmpty()) {
        return QStringLiteral("New Moon");
    }
    return name + QStringLiteral(": ") +
           runtime::formatNumber(illumination * 100, QStringLiteral("0.00")) +
           QStringLiteral("% of Full");
}

void FrmCalendar::Imgfechasel_Click() {
    shell::ShellState& s = shell::shellState();
    // The shared card is set from this window's card right before the message, and clickCarta is
    // raised only for the length of the call.
    s.numCarta = cartaFecha;
    s.clickCarta = true;
    mensajeCarta();
    s.clickCarta = false;
}

void FrmCalendar::ImageZod_MouseDown() {
    // Before the first reading the picture is empty and the shared sign belongs to another
    // window.
    if (lecturas == 0) {
        return;
    }
    const auto text = signText(readingsState().numSigno);
    // A missing description shows nothing rather than an empty box.
    if (!text) {
        return;
    }
    ui->TextZod->setPlainText(*text);
    ui->TextZod->show();
    // Raised so that the text box lies over the pictures around it.
    ui->TextZod->raise();
}

void FrmCalendar::ImageZod_MouseUp() {
    ui->TextZod->hide();
}

void FrmCalendar::ARButtonHoy_Click() {
    switchTo(kFrmCartaDia);
}

void FrmCalendar::ARButtonNom_Click() {
    switchTo(kFrmName);
}

void FrmCalendar::ARButtonOra_Click() {
    switchTo(kFrmoracle);
}

void FrmCalendar::ARButtonNum_Click() {
    switchTo(kFrmVelarcana);
}

void FrmCalendar::ARButtonBio_Click() {
    switchTo(kFrmBio);
}

void FrmCalendar::CmdSalir_Click() {
    hideToTray();
}

void FrmCalendar::MnuSal_Click() {
    UnloadAllForms();
}

bool FrmCalendar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Press and release drive the sign picture, and left clicks drive the card and alert pictures.
    // Every event also goes on to the base filter, so none is consumed here.
    if (watched == ui->ImageZod) {
        if (type == QEvent::MouseButtonPress) {
            ImageZod_MouseDown();
        } else if (type == QEvent::MouseButtonRelease) {
            ImageZod_MouseUp();
        }
    } else if (isLeftClick(watched, event)) {
        if (watched == ui->Imgfechasel) {
            Imgfechasel_Click();
        } else if (watched == ui->ImageAlert) {
            ImageAlert_Click();
        }
    }
    return shell::ModuleForm::eventFilter(watched, event);
}

void FrmCalendar::paintEvent(QPaintEvent* event) {
    // The sky is painted after the base class, over the window's own ground.
    shell::ModuleForm::paintEvent(event);
    forms::paintNightSky(this);
}

} // namespace readings
