#pragma once
// The program's own placeholders, which every web address of the program goes through:
// "_v_" the product code, "_v2_" the product name, "_p_" the system and processor, "_l_"
// the edition's count setting, then the pairs of the optional substitution file.
#include <cstdint>
#include <string>

struct TProgramURLValues {
    std::string productCode;
    std::string productName;
    std::string system;      // "N" or "W" and the processor code
    int32_t count = 0;
};
// The values come from the online services' record; without them the placeholders stay.

void ExpandProgramURLPlaceholders(std::string& address);

// The substitution file: its pairs replace the first occurrence of each key. It is looked
// for once a run; reading it again is for tests.
void ApplyURLSubstitutionFile(std::string& address);
void ForgetURLSubstitutionFile();

// The "_p_" value: N for the NT family, W otherwise, then the processor code.
std::string SystemPlaceholderValue(bool ntFamily, int32_t processorCode);
