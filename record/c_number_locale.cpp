#include "record/c_number_locale.h"

locale_t C_Number_Locale()
{
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c_locale;
}

locale_t Use_C_Number_Locale()
{
    return uselocale(C_Number_Locale());
}

void Restore_Number_Locale(locale_t previous)
{
    uselocale(previous);
}
