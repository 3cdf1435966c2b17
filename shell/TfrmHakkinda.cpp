/*
 * Shows a drawn product picture, the program's version and two links. The constructor creates the
 * link labels empty; gosterilirken() fills them from the settings file, so an address changed
 * there appears without building the form anew.
 */
#include "TfrmHakkinda.h"
#include "TfrmKivraMenu.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPainter>

namespace
{

// The product picture, drawn: no picture files travel with the program.
QPixmap urunResmi()
{
    // The transparent ground leaves the corners outside the rounded rectangle clear.
    QPixmap pm(360, 140);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(0x2b, 0x6c, 0xb0));
    g.setColorAt(1, QColor(0x17, 0x3f, 0x6e));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    // Drawn one pixel inside the 360 x 140 picture, as 358 x 138, so the smoothed edge is not cut
    // off.
    p.drawRoundedRect(pm.rect().adjusted(1, 1, -1, -1), 12, 12);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 8, pm.width(), 80), Qt::AlignCenter, QStringLiteral("Kivra"));
    f.setPointSize(11);
    f.setBold(false);
    // The painter holds its own copy of the font, so the changed size has to be set again.
    p.setFont(f);
    p.drawText(QRect(0, 80, pm.width(), 50), Qt::AlignCenter, QStringLiteral("Kalite Yönetim Yazılımı"));
    return pm;
}

// Both parts are escaped, so a quote or "&" in an address cannot break the tag. The two go into
// one arg() call because a second, chained call would take a "%2" inside an address such as
// "a%2Fb" for its own place marker.
QString baglanti(const QString& address, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

TfrmHakkinda::TfrmHakkinda(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmHakkinda"));
    setWindowTitle(QStringLiteral("Hakkında..."));
    yetkiDenetimiYok();
    konumSaklanmaz();

    auto* box = new QGroupBox(QStringLiteral("Hakkında"), this);
    auto* l = new QVBoxLayout(box);
    auto* resim = new QLabel(box);
    resim->setPixmap(urunResmi());
    resim->setAlignment(Qt::AlignCenter);
    l->addWidget(resim);
    auto* surum = new QLabel(QStringLiteral("Sürüm %1").arg(QCoreApplication::applicationVersion()), box);
    surum->setAlignment(Qt::AlignCenter);
    l->addWidget(surum);
    web_ = new QLabel(box);
    forum_ = new QLabel(box);
    for (QLabel* link : {web_, forum_}) {
        // Lets the label open the address itself; no slot handles the click.
        link->setOpenExternalLinks(true);
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        link->setAlignment(Qt::AlignCenter);
        l->addWidget(link);
    }
    tamam_ = new QPushButton(QStringLiteral("Tamam"), box);
    // Hidden from the start; a caller reaches it through tamamDugmesi().
    tamam_->hide();
    connect(tamam_, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(tamam_, 0, Qt::AlignCenter);
    govde()->addWidget(box);
    resize(420, 300);
}

void TfrmHakkinda::gosterilirken()
{
    // The defaults given below apply when the file or the key is missing.
    QSettings ini(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
    web_->setText(
        baglanti(ini.value(QStringLiteral("KivraSetup/WebAdresi"), QStringLiteral("https://www.norva.com.tr"))
                     .toString(),
                 QStringLiteral("Web Sitesi")));
    forum_->setText(baglanti(
        ini.value(QStringLiteral("KivraSetup/ForumAdresi"), QStringLiteral("https://forum.norva.com.tr"))
            .toString(),
        QStringLiteral("Forum")));
}
