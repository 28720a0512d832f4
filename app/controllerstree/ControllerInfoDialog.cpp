#include "controllerstree/ControllerInfoDialog.h"

#include "utils/IPAddressUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace {
QPointer<ControllerInfoDialog> s_instance;
// The item kind of a controller.
const int kControllerItem = 4;
} // namespace

ControllerInfoDialog* ControllerInfoDialog::getInstance(QWidget* parent)
{
    if (!s_instance)
        s_instance = new ControllerInfoDialog(parent);
    return s_instance;
}

void ControllerInfoDialog::deleteInstance()
{
    delete s_instance.data();
    s_instance = nullptr;
}

bool ControllerInfoDialog::hasInstance()
{
    return !s_instance.isNull();
}

ControllerInfoDialog::ControllerInfoDialog(QWidget* parent)
    : QDialog(parent), m_pName(new QLabel(this)), m_pAddress(new QLineEdit(this)), m_pApply(new QPushButton(this))
{
    qRegisterMetaType<sSelectionItem>("sSelectionItem");
    setObjectName(QStringLiteral("ControllerInfoDialog"));
    m_pAddress->setObjectName(QStringLiteral("lEdIPAddress"));
    m_pAddress->setValidator(new QRegExpValidator(
        QRegExp(ipRegExpPattern(IPAddressUtils::ALL_PORTS), Qt::CaseSensitive), m_pAddress));
    m_pApply->setObjectName(QStringLiteral("pBtnApply"));
    m_pApply->setText(tr("DCT_MOT_APPLY"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pName);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pAddress);
    row->addWidget(m_pApply);
    layout->addLayout(row);
    connect(m_pApply, &QPushButton::clicked, this, &ControllerInfoDialog::onApply);
}

ControllerInfoDialog::~ControllerInfoDialog() = default;

void ControllerInfoDialog::showItemInfo(const sSelectionItem& item, const QString& address)
{
    m_item = item;
    m_sAddress = address;
    m_pName->setText(item.sName);
    m_pAddress->setText(address);
    const bool controller = item.iType == kControllerItem;
    m_pAddress->setVisible(controller);
    m_pApply->setVisible(controller);
    show();
}

void ControllerInfoDialog::onApply()
{
    IPAddressUtils address;
    if (m_item.iType == kControllerItem && address.fromString(m_pAddress->text(), IPAddressUtils::ALL_PORTS)) {
        const QString text = address.toString(true, QString());
        if (text != m_sAddress) {
            m_sAddress = text;
            emit controllerIPChanged(m_item, text);
        }
    }
    hide();
}
