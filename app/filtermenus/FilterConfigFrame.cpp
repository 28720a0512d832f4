#include "filtermenus/FilterConfigFrame.h"

#include "filtermenus/GroupBar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

namespace {

void filterConfigFrameShape(QVBoxLayout* layout, const FilterConfigFrame::Layout& shape)
{
    layout->setObjectName(QLatin1String(shape.name));
    if (shape.spacing >= 0)
        layout->setSpacing(shape.spacing);
    if (shape.margin >= 0)
        layout->setContentsMargins(shape.margin, shape.margin, shape.margin, shape.margin);
}

} // namespace

void FilterConfigFrame::build(QWidget* owner, const Layout& outer, const Layout& inner, bool containerMinimum)
{
    outerLayout = new QVBoxLayout(owner);
    filterConfigFrameShape(outerLayout, outer);

    groupBox = new QGroupBox(owner);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    innerLayout = new QVBoxLayout(groupBox);
    filterConfigFrameShape(innerLayout, inner);

    groupBar = new GroupBar(groupBox);
    groupBar->setObjectName(QStringLiteral("groupBar"));
    QSizePolicy barPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    barPolicy.setHeightForWidth(groupBar->sizePolicy().hasHeightForWidth());
    groupBar->setSizePolicy(barPolicy);
    groupBar->setMinimumSize(0, 30);
    groupBar->setMaximumSize(16777215, 30);
    innerLayout->addWidget(groupBar);

    wdgContainer = new QWidget(groupBox);
    wdgContainer->setObjectName(QStringLiteral("wdgContainer"));
    if (containerMinimum) {
        QSizePolicy containerPolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        containerPolicy.setHeightForWidth(wdgContainer->sizePolicy().hasHeightForWidth());
        wdgContainer->setSizePolicy(containerPolicy);
    }
    innerLayout->addWidget(wdgContainer);

    outerLayout->addWidget(groupBox);
}

void FilterConfigFrame::retranslate(const char* context)
{
    groupBox->setTitle(QString());
    groupBox->setProperty("gbxType", QVariant(QCoreApplication::translate(context, "gradient")));
}
