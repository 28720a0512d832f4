#include "toolconfig/CheckFindingWriter.h"

#include "base/Loggable.h"
#include "conditions/CheckReport.h"

#include <cstdio>

void CheckFindingWriter::add(int32_t code, int32_t parameterId, double minimum, double maximum)
{
    m_report.addCheckMsg(0, -1, code, parameterId, kCheckInformation, minimum, maximum, -1);
    m_mask = static_cast<uint16_t>(m_mask | static_cast<uint16_t>(code));
}

void CheckFindingWriter::add(int32_t code, int32_t parameterId, double minimum, double maximum,
                             const std::string& message, bool warning)
{
    add(code, parameterId, minimum, maximum);
    const int32_t level = warning ? Loggable::WARNING : Loggable::ERROR;
    KLOG_STATIC(level, m_unit, m_function, message.c_str());
}

std::string CheckFindingWriter::number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}
