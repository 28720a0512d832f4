/*
 * Creates one radio button per entry of the shared choice table, stores it in its named member and
 * hands it out again by table index. The two arrays below repeat the table's order, so a change to
 * that order has to be made in both.
 */
#include "filtermenus/FilterControllerTypeButtons.h"

#include "filtermenus/FilterControllerType.h"
#include "widgets/SharedIcons.h"

#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterControllerTypeButtons::buildTypeButtons(QWidget* parent, QVBoxLayout* layout)
{
    // Addresses of the members, not their values: the members are still null here and the loop
    // fills them through these pointers. Entry i must be the member for row i of choices().
    QRadioButton** const buttons[] = {&rBtnFonction, &rBtnVision,  &rBtnTwin,          &rBtnWorkgroup,
                                      &rBtnNode,     &rBtnStation, &rBtnLunetAdvanced, &rBtnLunetCStandalone};
    const QVector<FilterControllerType::Choice>& choices = FilterControllerType::choices();
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(parent);
        button->setObjectName(QLatin1String(choices.at(i).button));
        button->setIcon(SharedIcons::icon(QLatin1String(choices.at(i).icon)));
        layout->addWidget(button);
        *buttons[i] = button;
    }
}

QRadioButton* FilterControllerTypeButtons::typeButton(int index) const
{
    QRadioButton* const buttons[] = {rBtnFonction, rBtnVision,  rBtnTwin,          rBtnWorkgroup,
                                     rBtnNode,     rBtnStation, rBtnLunetAdvanced, rBtnLunetCStandalone};
    // An index such as -1, for a code of no choice, gives null instead of reading outside the
    // array.
    return index >= 0 && index < 8 ? buttons[index] : nullptr;
}
