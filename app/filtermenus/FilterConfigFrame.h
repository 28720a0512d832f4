// FilterConfigFrame: the frame that every filter configuration form shares: a layout on the widget holding a
// group box, and in the box a layout holding the group bar ("groupBar") above the container of the editors
// ("wdgContainer"). Built in code by the forms; the editors go into wdgContainer.
// Loop thread only.
#pragma once

class GroupBar;
class QGroupBox;
class QVBoxLayout;
class QWidget;

class FilterConfigFrame {
public:
    // A layout's spacing or margin of -1 keeps the style's default.
    struct Layout {
        const char* name;
        int spacing;
        int margin;
    };

    QVBoxLayout* outerLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QVBoxLayout* innerLayout = nullptr;
    GroupBar* groupBar = nullptr;
    QWidget* wdgContainer = nullptr;

    // Builds the frame on owner; containerMinimum gives wdgContainer the preferred / minimum size policy.
    void build(QWidget* owner, const Layout& outer, const Layout& inner, bool containerMinimum);
    // The texts of the frame: the group box's empty title and its "gbxType" property, in the owner's context.
    void retranslate(const char* context);
};
