/*
 * The card-of-the-day window: on load it restores its stored rectangle, reads its options and
 * shows today's date with its weekday planet, the card of the date, the zodiac sign with a
 * change-of-sign alert, the moon picture and the average biorhythm bar. The krono timer runs the
 * clock labels, copying uptime from the timer window when it is loaded, and brings the window up
 * in the first minute of each new day. TimerPlus counts ticks and redraws the biorhythms, the moon
 * and the sign when their counts are reached. eventFilter and the KeyClick helpers route pointer
 * and key input to the sign text, the moon detail window and the navigation handlers. State shared
 * with other windows lives in shellState, readingsState, bioState and moonState. An unload while
 * switching modules ends any pop-up and stores the rectangle.
 */
#include "readings/FrmCartaDia.h"

#include "biorule/BioRule.h"
#include "biorule/BioState.h"
#include "biorule/BirthData.h"
#include "cards/CardRules.h"
#include "forms/Forms.h"
#include "forms/KeyClick.h"
#include "forms/LoadGuard.h"
#include "forms/Look.h"
#include "forms/NightSky.h"
#include "forms/UiPictures.h"
#include "moon/FrmMoonPhase.h"
#include "moon/MoonCalendar.h"
#include "moon/MoonCycle.h"
#include "moon/MoonPhase.h"
#include "moon/MoonState.h"
#include "platform/IniFile.h"
#include "platform/Pointer.h"
#include "platform/ScreenMetrics.h"
#include "platform/TaskbarEdge.h"
#include "platform/WindowOrder.h"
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
#include "shell/MoonPicture.h"
#include "shell/Notif.h"
#include "shell/Settings.h"
#include "shell/SharedTables.h"
#include "shell/ShellState.h"
#include "shell/WeekdayPlanet.h"
#include "shell/WindowNames.h"
#include "signs/SignPeriods.h"
#include "ui_FrmCartaDia.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace readings {
using shell::kFrmBio;
using shell::kFrmCalendar;
using shell::kFrmName;
using shell::kFrmoracle;
using shell::kFrmVelarcana;

namespace {

const QString kWelcome =
    QStringLiteral("Welcome to Velarcana, change the birth date to calculate biorhythms.");
const QString kSignChangeTip = QStringLiteral("Change of sign, click for further information.");
const QString kNoMuted = QStringLiteral("nomuted");
const QString kSystray = QStringLiteral("systray");

// The window rectangle in section "Posición": left, top, width, height in twips.
const std::array<QString, 4> kRectangleKeys = {
    QStringLiteral("Velarcanacod_Left"), QStringLiteral("Velarcanacod_Top"),
    QStringLiteral("Velarcanacod_Width"), QStringLiteral("Velarcanacod_Height")};

// One stored length in twips, a missing key 0. The store writes the text of a single precision
// number in the C locale: it is read the same way whatever the user's locale, and up to the
// 32-bit range (a window far right on wide desktops stands beyond 16 bits). Any other text is
// damaged: nothing.
std::optional<runtime::Long> storedTwips(const QString& text) {
    // Blank text, such as a key that is missing from the file, stands for 0 rather than for
    // damage.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // The result of toLong is passed through unchanged, so a number that toLong cannot convert
    // also yields nothing.
    return ok ? runtime::toLong(value) : std::nullopt;
}

// Left, top, width and height in twips from section "Posición"; nothing when one is damaged.
std::optional<std::array<runtime::Long, 4>> storedRectangleTwips() {
    // The first damaged key stops the loop, so a single bad value discards the whole rectangle.
    std::array<runtime::Long, 4> twips{};
    for (std::size_t i = 0; i < kRectangleKeys.size(); ++i) {
        const std::optional<runtime::Long> value = storedTwips(
            shell::LeerValorIni(shell::kSeccionPosicion, kRectangleKeys[i], shell::settingsFile()));
        if (!value) {
            return std::nullopt;
        }
        twips[i] = *value;
    }
    return twips;
}

const QColor kBarScale(70, 80, 130); // the marks at 0 and at half way up and down
const QColor kBarUp(0, 255, 0);
const QColor kBarDown(255, 0, 0);

// Pixel rows of the value y on a box whose user scale runs from 1 at the top to -1 at the
// bottom.
int rowOf(double y, int height) {
    // y = 1 gives row 0 and y = -1 gives the full height. For a height of 40, y = 0 gives row 20
    // and y = 0.5 gives row 10.
    return static_cast<int>(std::lround((1.0 - y) / 2.0 * height));
}

// The average bar: a filled box from 0 to the average across the whole width, both edges
// included, so that an average of 0 still shows one green row in the middle.
QPixmap averageBar(QSize box, runtime::Single average) {
    QPixmap bar(box);
    bar.fill(forms::kDeepBlue);
    // For a height of 40 and an average of 0.5, top is 10 and bottom is rowOf(0) = 20, so rows 10
    // to 20 are filled green. For -0.5 the rows are 20 to 30, in red. The clamps keep an average
    // beyond ±1 inside the box.
    const int top = std::max(0, rowOf(std::max(0.0F, average), box.height()));
    const int bottom = std::min(box.height() - 1, rowOf(std::min(0.0F, average), box.height()));
    QPainter painter(&bar);
    painter.setPen(QPen(kBarScale, 1, Qt::DotLine));
    // The dotted marks are drawn before the fill, so the bar covers any mark it crosses.
    for (const double mark : {0.5, 0.0, -0.5}) {
        const int row = rowOf(mark, box.height());
        painter.drawLine(0, row, box.width() - 1, row);
    }
    painter.fillRect(QRect(0, top, box.width(), bottom - top + 1),
                     average >= 0 ? kBarUp : kBarDown);
    return bar;
}

// "Biorhythms: b.7/24/1970 9:05 (average)": month first, the minute padded to two digits.
QString birthDataLine(const biorhythms::BioState& b) {
    // Each arg fills the lowest remaining placeholder. %5 is ":0" or ":" and %6 is the bare
    // minute, so minute 5 prints as ":05" and minute 30 prints as ":30".
    return QStringLiteral("Biorhythms: b.%1/%2/%3 %4%5%6 (average)")
        .arg(b.mesNac)
        .arg(b.diaNac)
        .arg(b.anioNac)
        .arg(b.horaNac)
        .arg(b.minutoNac < 10 ? QStringLiteral(":0") : QStringLiteral(":"))
        .arg(b.minutoNac);
}

bool onSomeScreen(const QRect& rect) {
    // An empty QRect never intersects anything, so a zero size is widened to 1×1 and the stored
    // corner can still be tested.
    const QRect probe(rect.topLeft(), rect.size().expandedTo(QSize(1, 1)));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->geometry().intersects(probe); });
}

QRect screenRect(const QWidget* widget) {
    // The widget's own rectangle in global coordinates, so it can be compared with the cursor
    // position.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Whole seconds, as the clock shows them.
long long secondsBetween(runtime::DateValue from, runtime::DateValue to) {
    // A difference of 0.5 days gives 43200. The result is negative when the clock has been set
    // back.
    return std::llround((runtime::toLinearDays(to) - runtime::toLinearDays(from)) *
                        runtime::kSecondsPerDay);
}

// A window placed beside `beside` stays wholly on the monitor of its place (or of `beside` where
// its place lies off every monitor), clear of that monitor's panels: `beside` may stand at an edge.
QPoint keptOnScreen(QPoint place, QSize size, const QWidget& beside) {
    // The monitor of the place comes first, then the monitor of `beside`. With neither, the place
    // is returned unchanged.
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen) {
        screen = beside.screen();
    }
    if (!screen) {
        return place;
    }
    const QRect area = platform::availableGeometry(*screen);
    // `last` is the farthest top-left that keeps the whole window inside the area. For an area 0
    // to 1919 wide and a width of 300 it is 1620, so x = 1700 becomes 1620. std::max pins a window
    // wider than the area to the left edge.
    const QPoint last = area.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height());
    return {std::clamp(place.x(), area.left(), std::max(area.left(), last.x())),
            std::clamp(place.y(), area.top(), std::max(area.top(), last.y()))};
}

} // namespace

FrmCartaDia::FrmCartaDia()
    : shell::ModuleForm(QString::fromLatin1(kName), QStringLiteral("The Card of Day...")),
      krono(new QTimer(this)), TimerPlus(new QTimer(this)),
      MnuBio(addGoToItem(QStringLiteral("MnuBio"), QStringLiteral("Biorhythms"), kFrmBio)),
      MnuNom(addGoToItem(QStringLiteral("MnuNom"), QStringLiteral("Names"), kFrmName)),
      MnuOracul(addGoToItem(QStringLiteral("MnuOracul"), QStringLiteral("Oracle"), kFrmoracle)),
      MnuNum(addGoToItem(QStringLiteral("MnuNum"), QStringLiteral("Numbers"), kFrmVelarcana)),
      MnuOtro(addGoToItem(QStringLiteral("MnuOtro"), QStringLiteral("Another Day"), kFrmCalendar)),
      ui(std::make_unique<Ui::FrmCartaDia>()) {
    ui->setupUi(this);
    // After this the minimum and maximum sizes both equal the designed size, which
    // applyStoredRectangle relies on.
    setFixedSize(size());
    styleControls();
    connectControls();
    // Whole-second timers fire together on the second, so the program wakes once for all.
    krono->setTimerType(Qt::VeryCoarseTimer);
    TimerPlus->setTimerType(Qt::VeryCoarseTimer);
    TimerPlus->setInterval(kRefreshTickMs);
    // The refresh counter starts with the form, before Form_Load runs.
    TimerPlus->start();
}

FrmCartaDia::~FrmCartaDia() = default;

void FrmCartaDia::styleControls() {
    forms::applyLook(this, {{forms::Style::Text, forms::labelsOf(this)},
                            {forms::Style::Title, {ui->LblDate}},
                            {forms::Style::Caption,
                             {ui->LblTime, ui->LblUptime, ui->LabelFase, ui->LabelBioInfo}},
                            {forms::Style::Frame, {ui->PicMediaBio}},
                            {forms::Style::Field, {ui->TextZod}},
                            {forms::Style::Flat, {ui->CommandInfo, ui->CmdSalir}}});
    ui->LblDate->setFont(forms::arialFont(14, true));
    ui->LabelZod->setFont(forms::arialFont(12, true));
    ui->LabelFase->setFont(forms::arialFont(9));
    ui->LblTime->setFont(forms::arialFont(9));
    ui->LblUptime->setFont(forms::arialFont(9));
    for (QLabel* clock : {ui->LblGetTime, ui->LblGetUptime, ui->LblDias}) {
        clock->setFont(forms::arialFont(14, true));
    }
    ui->LabelBioMedia->setFont(forms::arialFont(10, true));
    ui->LabelBioInfo->setFont(forms::arialFont(8.5));
    ui->TextZod->setFont(forms::arialFont(9));
    for (QLabel* centred : {ui->LblDate, ui->LabelZod, ui->LabelFase, ui->LblTime, ui->LblGetTime,
                            ui->LblUptime, ui->LabelBioMedia, ui->LabelBioInfo, ui->ImgCartadia}) {
        centred->setAlignment(Qt::AlignCenter);
    }
    ui->LblDias->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->LblGetUptime->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->ImageZod->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->ImgLuna->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ui->ImageAlert->setPixmap(forms::uiPicture(QStringLiteral("alert")));
    ui->Imageasc->setPixmap(forms::uiPicture(QStringLiteral("trend-up")));
    ui->Imagedesc->setPixmap(forms::uiPicture(QStringLiteral("trend-down")));
    ui->PictActualize->setPixmap(forms::uiPicture(QStringLiteral("refresh")));
    ui->PictActualize->setAlignment(Qt::AlignCenter);
    ui->ARButtonBio->setPicture(forms::uiPicture(QStringLiteral("biorhythms")));
    ui->CommandInfo->setIcon(QIcon(forms::uiPicture(forms::kPicHelp)));
    ui->CmdSalir->setIcon(QIcon(forms::uiPicture(QStringLiteral("minimize"))));
    for (QPushButton* command : {ui->CommandInfo, ui->CmdSalir}) {
        // Each icon is scaled to its button's size, so the picture fills the flat button.
        command->setIconSize(command->size());
        command->setCursor(Qt::PointingHandCursor);
    }
    // These stay hidden until showSignPeriod and DrawBioMedia decide to show them.
    for (QLabel* hidden : {ui->ImageAlert, ui->Imageasc, ui->Imagedesc}) {
        hidden->hide();
    }
    ui->TextZod->setReadOnly(true);
    ui->TextZod->hide();
    for (QLabel* clickable :
         {ui->ImgCartadia, ui->ImgLuna, ui->ImageAlert, ui->PictActualize, ui->PicMediaBio}) {
        clickable->setCursor(Qt::PointingHandCursor);
    }
}

void FrmCartaDia::connectControls() {
    connect(krono, &QTimer::timeout, this, &FrmCartaDia::krono_Timer);
    connect(TimerPlus, &QTimer::timeout, this, &FrmCartaDia::TimerPlus_Timer);
    connect(ui->ARButtonBio, &QPushButton::clicked, this, &FrmCartaDia::ARButtonBio_Click);
    connect(ui->ARButtonNom, &QPushButton::clicked, this, &FrmCartaDia::ARButtonNom_Click);
    connect(ui->ARButtonNum, &QPushButton::clicked, this, &FrmCartaDia::ARButtonNum_Click);
    connect(ui->ARButtonOra, &QPushButton::clicked, this, &FrmCartaDia::ARButtonOra_Click);
    connect(ui->ARButtonOtro, &QPushButton::clicked, this, &FrmCartaDia::ARButtonOtro_Click);
    connect(ui->CommandInfo, &QPushButton::clicked, this, &FrmCartaDia::CommandInfo_Click);
    connect(ui->CmdSalir, &QPushButton::clicked, this, &FrmCartaDia::CmdSalir_Click);
    // Pointer moves over the moon and the sign count towards their hover; leaving them ends it.
    ui->ImgLuna->setMouseTracking(true);
    ui->ImageZod->setMouseTracking(true);
    for (QLabel* watched : {ui->ImgCartadia, ui->ImgLuna, ui->ImageZod, ui->ImageAlert,
                            ui->PictActualize, ui->PicMediaBio}) {
        // The filter turns moves, leaves, focus loss and left clicks on these labels into the
        // handlers below.
        watched->installEventFilter(this);
    }
    // KeyClick gives each label a keyboard way to reach the same handler as its mouse click.
    const std::pair<QLabel*, void (FrmCartaDia::*)()> keyClicks[] = {
        {ui->ImgCartadia, &FrmCartaDia::ImgCartadia_Click},
        {ui->ImgLuna, &FrmCartaDia::ImgLuna_KeyClick},
        {ui->ImageAlert, &FrmCartaDia::ImageAlert_Click},
        {ui->PictActualize, &FrmCartaDia::PictActualize_Click},
        {ui->PicMediaBio, &FrmCartaDia::PicMediaBio_Click},
    };
    for (const auto& [control, handler] : keyClicks) {
        connect(new forms::KeyClick(control), &forms::KeyClick::clicked, this, handler);
    }
    // The sign is handled by press and release rather than by click: its text stays up only while
    // the key is held down.
    auto* sign = new forms::KeyClick(ui->ImageZod);
    connect(sign, &forms::KeyClick::pressed, this, &FrmCartaDia::ImageZod_KeyDown);
    connect(sign, &forms::KeyClick::released, this, &FrmCartaDia::ImageZod_KeyUp);
}

bool& FrmCartaDia::switchingFlag() {
    // A reference to the shell's module-switch flag, which Form_Unload reads and Form_Load clears
    // on a fresh load.
    return shell::shellState().cambioModulo;
}

void FrmCartaDia::Form_Load() {
    shell::ShellState& s = shell::shellState();
    const Loading loading;
    // When the window was unloaded while the move settled, nothing further may touch it.
    if (!applyStoredRectangle()) {
        return;
    }
    readDesactivarTooltips();
    // On a reload (the midnight pop-up or the refresh picture) the tray icon already exists and is
    // not added again.
    if (!s.recargaCartaDia) {
        addOwnTrayIcon();
    }
    readOwnSettings();
    showDate();
    // The card's digit sum returned by sumcartdia is not needed here; the call is made for the
    // picture, the tooltip and s.numCarta.
    sumcartdia(runtime::shortDateText(runtime::Today()));
    signoZod(runtime::Now());
    // Calling start again restarts the interval, so repeated loads leave a single clock timer
    // running.
    krono->start(kClockTickMs);
    CargarLuna();
    // The birth time and birth date are read before DrawBioMedia uses them.
    biorhythms::readBirthTime();
    biorhythms::readBirthDate();
    DrawBioMedia();
    // A reload always shows the window normally. A fresh load follows the "Iniciar Minimizado"
    // option.
    if (s.recargaCartaDia) {
        setWindowStateCode(forms::vbNormal);
        Show();
    } else {
        // Coming up anew it shows today already: today's pop-up would only hide it again.
        readingsState().popUpDay = runtime::Today();
        // The module switch that led here is over, so a later unload is not treated as part of it.
        s.cambioModulo = false;
        // When the key is missing or empty, minimizado keeps its current value.
        LeerIniMinimizado();
        if (minimizado) {
            hideToTray();
        } else {
            setWindowStateCode(forms::vbNormal);
            Show();
        }
    }
    // After the window is up: the notice's slide takes about a second.
    if (!biorhythms::bioState().birthDateSet()) {
        showWelcomeNotice();
    }
}

// False when the window was unloaded in the pause that lets the move settle.
bool FrmCartaDia::applyStoredRectangle() {
    const std::optional<std::array<runtime::Long, 4>> twips = storedRectangleTwips();
    // A damaged rectangle, or all four values at 0 (as when every key is missing), leaves the
    // window where it was placed by default.
    if (!twips ||
        std::all_of(twips->begin(), twips->end(), [](auto value) { return value == 0; })) {
        return true;
    }
    const QPoint topLeft = platform::twipsToPixels(QPoint((*twips)[0], (*twips)[1]));
    const QPoint extent = platform::twipsToPixels(QPoint((*twips)[2], (*twips)[3]));
    const QSize size(extent.x(), extent.y());
    // A rectangle off every screen (a screen since removed) would put the window out of reach;
    // the window keeps its own size whatever size is stored.
    if (!onSomeScreen(QRect(topLeft, size.expandedTo(minimumSize()).boundedTo(maximumSize())))) {
        return true;
    }
    move(topLeft);
    resize(size);
    // DoEvents lets the move and resize settle. It returns false when the window was unloaded
    // meanwhile.
    return forms::DoEvents(this);
}

void FrmCartaDia::storeRectangle() {
    // Pixels are converted back to twips with the current screen factors, so the stored values
    // read back through twipsToPixels.
    const std::array<double, 4> twips = {
        pos().x() * platform::twipsPerPixelX(), pos().y() * platform::twipsPerPixelY(),
        width() * platform::twipsPerPixelX(), height() * platform::twipsPerPixelY()};
    for (std::size_t i = 0; i < kRectangleKeys.size(); ++i) {
        // Each value is stored at single precision with 7 significant digits. QString::number
        // writes in the C locale, which is how storedTwips reads it back, so 1440.0 is written as
        // "1440".
        const auto single = static_cast<runtime::Single>(twips[i]);
        shell::EscribirIni(shell::kSeccionPosicion, kRectangleKeys[i],
                           QString::number(single, 'g', 7), shell::settingsFile());
    }
}

void FrmCartaDia::readOwnSettings() {
    shell::ShellState& s = shell::shellState();
    readModoSilencioso();
    shell::readOption(shell::LeerMuteCod, QStringLiteral("Mute cod"));
    // An empty setting becomes "nomuted". That is the only value that lets popUpAtMidnight sound
    // and show the window.
    if (s.muteCod.isEmpty()) {
        s.muteCod = kNoMuted;
    }
    readEstiloTooltips();
    shell::readOption(shell::LeerHemisferio, QStringLiteral("Hemisferio"));
    // Any stored value other than exactly "Sur" selects the northern hemisphere.
    s.hemisferioSel =
        s.hemisferioIni == QLatin1String("Sur") ? QStringLiteral("Sur") : QStringLiteral("Norte");
    readBackgroundSound();
}

void FrmCartaDia::showDate() {
    const runtime::DateValue now = runtime::Now();
    planetaDia = shell::planetOfWeekday(runtime::weekdayOf(now));
    // The weekday planet is appended in parentheses after the long date.
    ui->LblDate->setText(runtime::formatDate(now, QStringLiteral("dddd, mmmm d, yyyy")) +
                         QStringLiteral(" (") + planetaDia + QLatin1Char(')'));
}

void FrmCartaDia::showWelcomeNotice() {
    shell::ShellState& s = shell::shellState();
    s.textoNotif = kWelcome;
    // A welcome notice that is still up stays; asking it to slide again would take it away.
    if (!s.notifVisible) {
        const forms::LoadGuard guard(this);
        shell::slideNoticeIn();
        // A false guard means the window was unloaded during the slide, so the method stops before
        // touching anything else.
        if (!guard) {
            return;
        }
    }
    // The sound plays only when a notice is up after the slide, including one that was already
    // showing.
    if (s.notifVisible) {
        QString sound = QStringLiteral("Url.wav");
        shell::tocarSonido(sound);
    }
}

void FrmCartaDia::LeerIniMinimizado() {
    const QString value = platform::GetPrivateProfileString(shell::kSeccionOpciones,
                                                            QStringLiteral("Iniciar Minimizado"),
                                                            QString(), shell::settingsFile());
    if (!value.isEmpty()) {
        // Only the exact text "True" starts minimised; any other non-empty text clears the option.
        minimizado = value == QLatin1String("True");
    }
}

runtime::Integer FrmCartaDia::sumcartdia(const QString& dateText) {
    shell::ShellState& s = shell::shellState();
    // The digit sum is what this method returns, narrowed to Integer; a value that does not fit
    // returns 0.
    const double sum = digitSum(dateText);
    cartaActual = cardOfDateText(dateText);
    s.numCarta = cartaActual;
    const QPixmap picture = forms::pictureFile(cardPicturePath(cartaActual, s.tipoCarta));
    // A card picture that cannot be loaded clears the label instead of scaling a null pixmap.
    ui->ImgCartadia->setPixmap(picture.isNull()
                                   ? QPixmap()
                                   : picture.scaled(ui->ImgCartadia->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
    // tituloCarta is called before the tooltip reads s.TitulosCartas. Cards count from 1, so card
    // 1 uses entry 0, and a card below 1 gets no tooltip.
    shell::tituloCarta();
    ui->ImgCartadia->setToolTip(cartaActual >= 1 ? s.TitulosCartas[cartaActual - 1] : QString());
    return runtime::toInteger(sum).value_or(0);
}

void FrmCartaDia::DrawBioMedia() {
    biorhythms::BioState& b = biorhythms::bioState();
    const runtime::DateValue now = runtime::Now();
    // The rule is given the birth date as day-month-year text with the birth hour and minute, and
    // today in the same form with the current instant.
    biorhythms::applyBioRule(biorhythms::dayMonthYearText(b.diaNac, b.mesNac, b.anioNac), b.horaNac,
                             b.minutoNac,
                             biorhythms::dayMonthYearText(
                                 runtime::dayOf(now), runtime::monthOf(now), runtime::yearOf(now)),
                             now);
    shell::calidadBio();
    ui->LabelBioMedia->setText(b.bioMedia + QStringLiteral("% ") + b.bioMediaTexto);
    ui->LabelBioInfo->setText(birthDataLine(b));
    // The mean of the four curves is drawn on averageBar's scale of 1 at the top to -1 at the
    // bottom.
    const runtime::Single average =
        (b.bioFisico + b.bioEmocional + b.bioIntelectual + b.bioIntuicion) / 4;
    ui->PicMediaBio->setPixmap(averageBar(ui->PicMediaBio->contentsRect().size(), average));
    // The "Prox" values give the mean a little later. A rising mean shows the up arrow, a falling
    // mean shows the down arrow, and an equal one shows neither.
    const runtime::Single later =
        (b.bioFisicoProx + b.bioEmocionalProx + b.bioIntelectualProx + b.bioIntuicionProx) / 4;
    ui->Imageasc->setVisible(later > average);
    ui->Imagedesc->setVisible(later < average);
}

void FrmCartaDia::signoZod(runtime::DateValue localDateTime) {
    // Both name tables are loaded before the period's sign indexes them.
    shell::cargarSignosEs();
    shell::cargarSignosEn();
    // The local instant is turned into UT before the period is looked up.
    const auto period = findSignPeriod(moon::LocalToUT(localDateTime));
    if (!period) {
        // When no period covers the instant, mostrarSigno fills the label for today, and its
        // picture is scaled to the label's contents.
        mostrarSigno(runtime::Today(), this);
        const QPixmap picture = ui->ImageZod->pixmap();
        if (!picture.isNull()) {
            ui->ImageZod->setPixmap(picture.scaled(ui->ImageZod->contentsRect().size()));
        }
        return;
    }
    showSignPeriod(*period);
}

void FrmCartaDia::showSignPeriod(const SignPeriod& period) {
    const shell::ShellState& s = shell::shellState();
    const runtime::Integer sign = period.sign;
    ui->ImageZod->setPixmap(
        QPixmap(runtime::programPath(QStringLiteral("\\signos\\") + s.signosEs[sign] + "_sm.gif")));
    ui->LabelZod->setText(s.signosEn[sign]);
    ui->ImageZod->setToolTip(ui->LabelZod->text() + QStringLiteral(": ") + periodRangeText(period));
    // numSigno is shared state that showSignText reads for the hover and key text.
    readingsState().numSigno = sign;
    const runtime::DateValue today = runtime::Today();
    // Only a change that falls today shows the alert. Only its time part is kept, for
    // ImageAlert_Click.
    if (const auto change = signChangeOn(period, today)) {
        ui->ImageAlert->show();
        ui->ImageAlert->setToolTip(kSignChangeTip);
        horaAlerta = runtime::timePart(*change);
    } else {
        ui->ImageAlert->hide();
        ui->ImageAlert->setToolTip(QString());
        horaAlerta.reset();
    }
    // The season text follows today's month, counted as southern whenever the hemisphere is not
    // "Norte".
    textoEstacion = seasonText(runtime::monthOf(today), s.hemisferioSel != QLatin1String("Norte"));
}

void FrmCartaDia::ImageAlert_Click() {
    // With no change today there is nothing to explain.
    if (!horaAlerta) {
        return;
    }
    // UTToLocal is called for its effect on moonState, whose local date and time texts the message
    // reads next.
    moon::UTToLocal(*horaAlerta);
    const moon::MoonState& m = moon::moonState();
    runtime::MsgBox(signChangeMessage(m.fechaLocalTxt, m.horaLocalTxt, textoEstacion),
                    runtime::vbInformation, QStringLiteral("Info"));
}

bool FrmCartaDia::MouseSobreZod() const {
    return screenRect(ui->ImageZod).contains(platform::GetCursorPos());
}

void FrmCartaDia::ImageZod_MouseMove() {
    if (!MouseSobreZod()) {
        // Leaving the picture resets the count, so each new entry needs the full number of moves
        // again.
        zodHoverCount = 0;
        ui->TextZod->hide();
        return;
    }
    // The fifth move inside shows it; further moves change nothing.
    if (zodHoverCount == kHoverMoves || ++zodHoverCount < kHoverMoves) {
        return;
    }
    showSignText();
}

void FrmCartaDia::ImageZod_KeyDown() {
    // A key held on the sign shows its text; releasing the key hides it.
    showSignText();
}

void FrmCartaDia::ImageZod_KeyUp() {
    ui->TextZod->hide();
}

void FrmCartaDia::showSignText() {
    // When the sign has no text, the box is left as it was.
    if (const auto text = signText(readingsState().numSigno)) {
        ui->TextZod->setPlainText(*text);
        ui->TextZod->show();
    }
}

void FrmCartaDia::CargarLuna() {
    // MoonCycle and PhaseAngle both use the same UT instant of the present moment.
    const runtime::DateValue ut = moon::LocalToUT(runtime::Now());
    moon::MoonCycle(ut);
    const runtime::Single angle = moon::PhaseAngle(ut);
    // The picture box is drawn for the selected hemisphere.
    ui->ImgLuna->setPixmap(QPixmap::fromImage(
        shell::moonPictureBox(angle, shell::shellState().hemisferioSel, ui->ImgLuna->size())));
}

bool FrmCartaDia::MouseSobreLuna() const {
    return screenRect(ui->ImgLuna).contains(platform::GetCursorPos());
}

void FrmCartaDia::ImgLuna_MouseMove() {
    if (!MouseSobreLuna()) {
        moonHoverCount = 0;
        unloadMoonDetail();
        return;
    }
    // The fifth move inside shows it; further moves change nothing.
    if (moonHoverCount == kHoverMoves || ++moonHoverCount < kHoverMoves) {
        return;
    }
    showMoonDetail();
}

// The keys' way to the moon detail: the first press brings it up, as resting the pointer on the
// moon does, and the next ones turn its view, as clicks do.
void FrmCartaDia::ImgLuna_KeyClick() {
    const auto* detail = forms::Forms::instance().findForm<moon::FrmMoonPhase>();
    // A visible detail window turns its view; otherwise the key brings it up, as hovering does.
    if (detail && detail->isVisible()) {
        ImgLuna_Click();
    } else {
        showMoonDetail();
    }
}

void FrmCartaDia::showMoonDetail() {
    auto* detail = forms::Forms::instance().get<moon::FrmMoonPhase>();
    if (!detail) {
        return;
    }
    // The detail window goes to the left of this window by the moon picture's width, lowered by
    // kMoonDetailDrop of its own height.
    const QPoint beside(x() - ui->ImgLuna->width(),
                        y() + static_cast<int>(std::lround(kMoonDetailDrop * detail->height())));
    detail->move(keptOnScreen(beside, detail->size(), *this));
    detail->show(); // beside this window, without taking the focus from it
}

void FrmCartaDia::ImgLuna_Click() {
    if (auto* detail = forms::Forms::instance().get<moon::FrmMoonPhase>()) {
        detail->LabelDetall_Click();
    }
}

void FrmCartaDia::unloadMoonDetail() {
    // The detail window is unloaded by name, whether or not it is loaded.
    forms::Forms::instance().unload(QString::fromLatin1(moon::FrmMoonPhase::kName));
}

void FrmCartaDia::krono_Timer() {
    const runtime::DateValue now = runtime::Now();
    ui->LblGetTime->setText(runtime::longTimeText(runtime::timePart(now)));
    // Without a loaded timer window, the uptime and day labels keep their last text.
    if (const auto* timer = forms::Forms::instance().findForm<shell::FrmTimer>()) {
        ui->LblGetUptime->setText(timer->LblUptime->text());
        ui->LblDias->setText(timer->LblDias->text());
    }
    // The midnight check runs on every clock tick.
    popUpAtMidnight();
}

// The first tick of a new day's first minute (0:00:01 to 0:00:59 on the clock) brings the window
// up with a trumpet, whatever the locale's time format and even when a tick skipped a second; a
// day whose first minute passed without a tick (the machine asleep) has no pop-up. 29 seconds
// later the window goes back into the tray.
void FrmCartaDia::popUpAtMidnight() {
    shell::ShellState& s = shell::shellState();
    ReadingsState& r = readingsState();
    const runtime::DateValue now = runtime::Now();
    if (r.poppedUpAt) {
        const long long shownFor = secondsBetween(*r.poppedUpAt, now);
        // The pop-up ends after kPopUpForSeconds, or at once when the clock has gone back.
        if (shownFor >= kPopUpForSeconds || shownFor < 0) {
            r.poppedUpAt.reset();
            // The window goes back to the tray only when it is still a reload pop-up. A refresh or
            // a user load that cleared the flag keeps the window where it is.
            if (s.recargaCartaDia) {
                hideToTray();
                s.recargaCartaDia = false;
            }
        }
    }
    const runtime::DateParts clock = runtime::splitDate(now);
    // Today's date without its time part, compared with popUpDay.
    const runtime::DateValue today = runtime::makeDate(clock.year, clock.month, clock.day);
    const bool firstMinute = clock.hour == 0 && clock.minute == 0 &&
                             clock.second >= kPopUpFromSecond && clock.second <= kPopUpToSecond;
    // A day that has already had its pop-up, or any moment outside the first minute's window, does
    // nothing.
    if (today == r.popUpDay || !firstMinute) {
        return;
    }
    // The day is marked before the mute test, so a muted day is not retried later in its first
    // minute.
    r.popUpDay = today;
    if (s.muteCod != kNoMuted) {
        return;
    }
    // The flag is set before Form_Load so it takes the reload path: no new tray icon, and the
    // window is shown normally.
    s.recargaCartaDia = true;
    const forms::LoadGuard guard(this);
    Form_Load();
    // When the load unloaded the window, it is neither raised nor given the sound.
    if (!guard) {
        return;
    }
    platform::setTopmost(this, true);
    QString sound = QStringLiteral("Trumpet.wav");
    shell::tocarSonido(sound);
    // The start of the pop-up, from which the next ticks measure its end.
    r.poppedUpAt = now;
}

// A window that really unloads takes its pop-up with it: the next load is a normal one, with
// its tray icon.
void FrmCartaDia::endPopUp() {
    shell::shellState().recargaCartaDia = false;
    readingsState().poppedUpAt.reset();
}

void FrmCartaDia::TimerPlus_Timer() {
    shell::ShellState& s = shell::shellState();
    // The biorhythm count is kept in shell state, unlike the moon and sign counts, which belong to
    // this window. Each count resets once it reaches its threshold.
    if (++s.ticksBioCartaDia >= kBioRefreshMinutes) {
        DrawBioMedia();
        s.ticksBioCartaDia = 0;
    }
    if (++moonCount >= kMoonRefreshMinutes) {
        CargarLuna();
        moonCount = 0;
    }
    if (++signCount >= kSignRefreshMinutes) {
        signoZod(runtime::Now());
        signCount = 0;
    }
}

void FrmCartaDia::ImgCartadia_Click() {
    shell::ShellState& s = shell::shellState();
    s.numCarta = cartaActual;
    // clickCarta is true only while mensajeCarta runs.
    s.clickCarta = true;
    mensajeCarta();
    s.clickCarta = false;
}

void FrmCartaDia::PictActualize_Click() {
    shell::ShellState& s = shell::shellState();
    s.recargaCartaDia = true;
    // The reload flag gives the refresh the reload path, and it is cleared only when the window
    // survived the load.
    const forms::LoadGuard guard(this);
    Form_Load();
    if (guard) {
        s.recargaCartaDia = false;
    }
}

void FrmCartaDia::CmdSalir_Click() {
    hideToTray();
    // Hiding to the tray also takes the moon detail away.
    unloadMoonDetail();
}

void FrmCartaDia::CommandInfo_Click() {
    openHelpFile();
}

// The navigation buttons hand over without minimising, so the rectangle is stored.
void FrmCartaDia::ARButtonBio_Click() {
    switchTo(kFrmBio, false);
}

void FrmCartaDia::ARButtonNom_Click() {
    switchTo(kFrmName, false);
}

void FrmCartaDia::ARButtonNum_Click() {
    switchTo(kFrmVelarcana, false);
}

void FrmCartaDia::ARButtonOra_Click() {
    switchTo(kFrmoracle, false);
}

void FrmCartaDia::ARButtonOtro_Click() {
    switchTo(kFrmCalendar, false);
}

void FrmCartaDia::PicMediaBio_Click() {
    switchTo(kFrmBio);
}

void FrmCartaDia::restoreFromTray() {
    // The moon is redrawn because its phase may have moved while the window was hidden.
    setWindowStateCode(forms::vbNormal);
    CargarLuna();
    Show();
}

void FrmCartaDia::Form_Resize() {
    // Only a change to minimised is handled here.
    if (windowStateCode() != forms::vbMinimized) {
        return;
    }
    unloadMoonDetail();
    shell::ShellState& s = shell::shellState();
    // Only the "systray" mode trades the minimised window for the tray.
    if (s.modoMinimizar != kSystray) {
        return;
    }
    hideToTray();
    if (s.notifVisible) {
        const forms::LoadGuard guard(this);
        shell::slideNoticeOut();
        // When the window was unloaded during the slide, nothing more is done.
        if (!guard) {
            return;
        }
        s.notifVisible = false;
        // The notice is unloaded only when DoEvents reports that this window is still loaded.
        if (forms::DoEvents(this)) {
            forms::Forms::instance().unload(QString::fromLatin1(shell::Notif::kName));
        }
    }
}

void FrmCartaDia::Form_Unload(int& cancel) {
    // The switch flag is read before the base unload runs, so its value at entry decides what
    // happens here.
    const bool unloading = switchingFlag();
    ModuleForm::Form_Unload(cancel);
    if (unloading) {
        endPopUp();
        // The rectangle is stored only when the window is in its normal state, so minimised
        // geometry is never kept.
        if (windowStateCode() == forms::vbNormal) {
            storeRectangle();
        }
    }
    unloadMoonDetail();
}

bool FrmCartaDia::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut && watched == ui->ImgLuna) {
        // The keys moving on leave the moon, as the pointer does.
        unloadMoonDetail();
    } else if (type == QEvent::MouseMove || type == QEvent::Leave) {
        if (watched == ui->ImgLuna) {
            ImgLuna_MouseMove();
        } else if (watched == ui->ImageZod) {
            ImageZod_MouseMove();
        }
    } else if (isLeftClick(watched, event)) {
        if (watched == ui->ImgCartadia) {
            ImgCartadia_Click();
        } else if (watched == ui->ImgLuna) {
            ImgLuna_Click();
        } else if (watched == ui->ImageAlert) {
            ImageAlert_Click();
        } else if (watched == ui->PictActualize) {
            PictActualize_Click();
        } else if (watched == ui->PicMediaBio) {
            PicMediaBio_Click();
        }
    }
    // Every event still reaches the base filter, and its result is returned.
    return shell::ModuleForm::eventFilter(watched, event);
}

void FrmCartaDia::paintEvent(QPaintEvent* event) {
    shell::ModuleForm::paintEvent(event);
    // The night sky is painted after the base paint.
    forms::paintNightSky(this);
}

} // namespace readings
