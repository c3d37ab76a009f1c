/*
 * Keeps one notification-area icon per control and runs its hover tooltip. Every shell call goes
 * through send, which stamps the control into the shared record trayData, so fields set by one
 * call stay for the next; a file-wide list tracks which controls have an icon in the tray, and
 * adding and removing keep it in step. Pointer callbacks reach trayCallback, which starts the 100
 * ms hover timer and probes the icon's bounds. TimerTooltip_Timer counts ticks, shows the balloon
 * or the personal tip window, and hides it once the pointer leaves those bounds. Where the host
 * shows menus and tips itself, TimerHostTip refreshes the icon's tooltip every minute instead.
 */
#include "shell/ctxSysTray.h"

#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "platform/NotifyIcon.h"
#include "platform/Pointer.h"
#include "runtime/Clock.h"
#include "runtime/SystemFormats.h"
#include "runtime/Twips.h"
#include "shell/FrmTimer.h"
#include "shell/ShellState.h"
#include "shell/TaskBarPosition.h"
#include "shell/ToolTipWindow.h"
#include "shell/WeekdayPlanet.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace shell {
namespace {

// Used for the add and for every balloon, so the balloon text fields are applied along with
// callback, icon and tip.
constexpr std::uint32_t kAddFlags =
    platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP | platform::NIF_INFO; // 23
// Updates carry only the picture and tip fields, so an update does not resend balloon text left in
// the record.
constexpr std::uint32_t kUpdateFlags = platform::NIF_ICON | platform::NIF_TIP;           // 6
// The taskbar position value that CalcIconRect takes as a bar along the bottom.
constexpr long kTaskbarBottom = 3;

// The shell state holds the tooltip setting as one of these two texts; any other value matches
// neither, so a pointer move then neither probes nor resets the tip.
const QString kToolTipsOn = QStringLiteral("ToolTips on");
const QString kToolTipsOff = QStringLiteral("ToolTips off");
const QString kCrLf = QStringLiteral("\r\n");

// The controls whose icons are in the tray.
std::vector<ctxSysTray*>& iconsInTray() {
    // Holds raw pointers, so each control takes itself off in RemoveIconFromSystray, which the
    // destructor calls.
    static std::vector<ctxSysTray*> icons;
    return icons;
}

} // namespace

ctxSysTray::ctxSysTray(QObject* parent)
    : QObject(parent), TimerTooltip(new QTimer(this)), TimerHostTip(new QTimer(this)) {
    TimerTooltip->setInterval(kHoverTickMs);
    TimerHostTip->setInterval(kHostTipRefreshMs);
    TimerHostTip->setTimerType(Qt::VeryCoarseTimer);
    connect(TimerTooltip, &QTimer::timeout, this, &ctxSysTray::TimerTooltip_Timer);
    connect(TimerHostTip, &QTimer::timeout, this, &ctxSysTray::TimerHostTip_Timer);
}

ctxSysTray::~ctxSysTray() {
    RemoveIconFromSystray();
}

bool ctxSysTray::send(std::uint32_t message) {
    // Set on every call so the shell addresses this control's icon whatever the record held
    // before.
    trayData.hWnd = this;
    return platform::Shell_NotifyIcon(message, trayData);
}

bool ctxSysTray::iconInTray() const {
    const std::vector<ctxSysTray*>& icons = iconsInTray();
    return std::find(icons.begin(), icons.end(), this) != icons.end();
}

void ctxSysTray::RemoveProgramIcons() {
    // Removing takes the control off the list.
    while (!iconsInTray().empty()) {
        // Each removal erases that control from the list, so the loop ends once the list is empty.
        iconsInTray().back()->RemoveIconFromSystray();
    }
}

void ctxSysTray::AddIconToSystray(const QString& tip) {
    if (iconInTray() || (shellState().perfilesAbierto && !iconsInTray().empty())) {
        return;
    }
    trayData.cbSize = platform::NotifyIconData::kRecordSize;
    trayData.uID = 1;
    trayData.uFlags = kAddFlags;
    trayData.uCallbackMessage = platform::WM_MOUSEMOVE;
    trayData.hIcon = &m_trayIcon;
    platform::setField(trayData.szTip, tip);
    trayData.dwState = 0;
    trayData.dwStateMask = 0;
    // Only a successful add enters the list, so after a failed add a later call may try again.
    if (send(platform::NIM_ADD)) {
        iconsInTray().push_back(this);
    }
    if (platform::hostShowsMenuAndTip()) {
        giveHostMenuAndTip();
    }
}

void ctxSysTray::giveHostMenuAndTip() {
    platform::notifyArea().setIconMenu(trayData, m_trayMenu);
    // Started before the first refresh because TimerHostTip_Timer does nothing while the timer is
    // inactive; the direct call shows the tip now instead of a minute later.
    TimerHostTip->start();
    TimerHostTip_Timer();
}

void ctxSysTray::TimerHostTip_Timer() {
    const ShellState& s = shellState();
    // A stopped timer means the icon was removed, so late or retried ticks end here.
    if (!TimerHostTip->isActive()) {
        return;
    }
    if (s.cargandoForm) {
        // As a hover tip, the lines wait for the end of a main window's load.
        QTimer::singleShot(kHostTipRetryMs, this, &ctxSysTray::TimerHostTip_Timer);
        return;
    }
    const QPointer<ctxSysTray> alive(this);
    const QString tip =
        s.desactivarTooltips == kToolTipsOff ? kPlainTip : kPlainTip + kCrLf + dynamicTipText();
    // Building the lines lets events run: the icon may have gone meanwhile.
    if (alive && TimerHostTip->isActive()) {
        platform::notifyArea().setIconToolTip(trayData, tip);
    }
}

void ctxSysTray::UpdateIcon(const QString& tip) {
    trayData.uFlags = kUpdateFlags;
    trayData.hIcon = &m_trayIcon;
    platform::setField(trayData.szTip, tip);
    send(platform::NIM_MODIFY);
}

void ctxSysTray::RemoveIconFromSystray() {
    // Stopped first so a pending or retried host-tip tick finds it inactive and does nothing.
    TimerHostTip->stop();
    std::vector<ctxSysTray*>& icons = iconsInTray();
    icons.erase(std::remove(icons.begin(), icons.end(), this), icons.end());
    send(platform::NIM_DELETE);
}

void ctxSysTray::Popup(const QString& text, const QString& title, std::uint32_t flags) {
    // Restores NIF_INFO, which an UpdateIcon in between may have cleared.
    trayData.uFlags = kAddFlags;
    platform::setField(trayData.szInfo, text);
    platform::setField(trayData.szInfoTitle, title);
    trayData.dwInfoFlags = flags;
    send(platform::NIM_MODIFY);
}

void ctxSysTray::HidePopUp() {
    // An empty text and title with no flags takes away the balloon being shown.
    Popup(QString(), QString(), 0);
}

void ctxSysTray::trayCallback(int mouseMessage) {
    ShellState& s = shellState();
    // The message arrives as the horizontal coordinate of a mouse move, in twips.
    const float x = static_cast<float>(runtime::pixelsToTwips(mouseMessage));
    // No vertical position is known, so every event carries 0 for Y.
    const float y = 0.0F;
    switch (mouseMessage) {
    case platform::WM_MOUSEMOVE:
        emit MouseMouse(x, y);
        // While a card is clicked or a main window loads, only the move event is raised.
        if (s.clickCarta || s.cargandoForm) {
            return;
        }
        // QTimer::start restarts a running timer, so starting on each move would push every tick
        // back.
        if (!TimerTooltip->isActive()) {
            TimerTooltip->start();
        }
        // Once a tip has shown (tooltipCerrado), moves no longer probe or reset the tip until the
        // pointer leaves.
        if (s.desactivarTooltips == kToolTipsOn && !s.tooltipCerrado) {
            CalcIconRect();
        } else if (s.desactivarTooltips == kToolTipsOff && !s.tooltipCerrado) {
            UpdateIcon(kPlainTip);
        }
        break;
    case platform::WM_LBUTTONUP:
        emit MouseUp(1, 0, x, y);
        endClickedVisit();
        s.tooltipCerrado = true;
        break;
    case platform::WM_LBUTTONDBLCLK:
        emit DblClick(1);
        endClickedVisit();
        s.tooltipCerrado = true;
        break;
    case platform::WM_RBUTTONUP:
        emit MouseUp(2, 0, x, y);
        // A right click ends the visit without setting tooltipCerrado, so the next hover can bring
        // a tip again.
        endClickedVisit();
        break;
    default:
        break;
    }
}

void ctxSysTray::endClickedVisit() {
    TimerTooltip->stop();
    unloadToolTipWindow();
}

QRect ctxSysTray::GetCursorWindow() const {
    return platform::notifyArea().iconRectAt(platform::GetCursorPos());
}

void ctxSysTray::CalcIconRect() {
    const QRect icon = GetCursorWindow();
    // Top and bottom are taken even when the pointer is off every icon, unlike the horizontal
    // bounds below.
    trayTop = icon.top();
    // One past the last row: top 10 and height 16 give 26, matching the exclusive test in
    // TimerTooltip_Timer.
    trayBottom = icon.top() + icon.height();
    GetTaskBarPosition();
    shellState().barraAbajo = shellState().posicionBarra == kTaskbarBottom;
    // The host reports the icon's own rectangle, so all of it is the hover target; off every
    // icon the bounds stay as they were.
    if (!icon.isEmpty()) {
        iconLeft = icon.left();
        iconRight = icon.left() + icon.width();
    }
}

void ctxSysTray::TimerTooltip_Timer() {
    ShellState& s = shellState();
    // With tips off a tick returns at once, skipping the leave check below too.
    if (s.desactivarTooltips == kToolTipsOff) {
        return;
    }
    // The count only needs to pass five; it stops at its top instead of overflowing.
    if (tickCount < std::numeric_limits<runtime::Integer>::max()) {
        ++tickCount;
    }
    const bool personal = s.estiloTooltips == QStringLiteral("personal");
    // At 100 ms a tick, the fifth tick reaches kTicksBeforeTip, half a second of hovering.
    if (tickCount >= kTicksBeforeTip && !s.tooltipCerrado && !s.tooltipVisible) {
        if (personal) {
            UpdateIcon(QString());
        }
        // Marked shown before the tip is built: building lets events run, and a re-entrant tick
        // then finds the flag set and does not show it twice.
        s.tooltipCerrado = true;
        tickCount = 0;
        const QPointer<ctxSysTray> alive(this);
        if (!personal) {
            ShowDynamicTip();
        } else if (!s.cargandoForm) {
            loadToolTipWindow();
        }
        // Building the tip lets events run: the icon may have gone with its window meanwhile.
        if (!alive) {
            return;
        }
    }
    const QPoint pointer = platform::GetCursorPos();
    // Still inside the probed bounds: the tip stays and the timer keeps checking.
    if (iconLeft <= pointer.x() && pointer.x() < iconRight && trayTop <= pointer.y() &&
        pointer.y() < trayBottom) {
        return;
    }
    // Leaving ends the visit: the tip goes, the timer stops and the count and tooltipCerrado are
    // cleared for the next hover.
    s.tooltipVisible = false;
    if (personal) {
        unloadToolTipWindow();
    } else {
        HidePopUp();
    }
    TimerTooltip->stop();
    s.tooltipCerrado = false;
    tickCount = 0;
}

void ctxSysTray::ShowDynamicTip() {
    const ShellState& s = shellState();
    // The mute mode adds NIIF_NOSOUND so the balloon shows silently.
    const std::uint32_t flags = s.modoSilencioso == QStringLiteral("mudo")
                                    ? platform::NIIF_INFO | platform::NIIF_NOSOUND
                                    : platform::NIIF_INFO;
    const QPointer<ctxSysTray> alive(this);
    const QString text = dynamicTipText();
    // An empty text, when no timer window can be had, shows no balloon.
    if (alive && !text.isEmpty()) {
        Popup(text, kPlainTip, flags);
    }
}

QString ctxSysTray::dynamicTipText() {
    // Without a birth date the notice replaces the lines, and planetaDia is left unchanged.
    if (!biorhythms::bioState().birthDateSet()) {
        return kNotSetNotice;
    }
    FrmTimer* timer = forms::Forms::instance().get<FrmTimer>();
    if (!timer) {
        return QString();
    }
    const runtime::DateValue today = runtime::Today();
    // planetaDia is refreshed from today's weekday each time the lines are built.
    planetaDia = planetOfWeekday(runtime::weekdayOf(today));
    return dateWithPlanet(today) + kCrLf + timer->tooltipLines();
}

} // namespace shell
