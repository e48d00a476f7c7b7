// Gallery sheets of the combo box, the lunar calendar, the date edit and the label grid.
#pragma once

namespace gallery {

void comboBoxSheet();
void calendarSheet();
void dateEditSheet();
void labelGridSheet();

}  // namespace gallery
