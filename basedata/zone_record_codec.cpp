#include "basedata/zone_record_codec.h"

#include <cstring>

#include "cp437.h"
#include "sheetlib/text_utils.h"

namespace {

constexpr int KEY_DIGITS = 8;
constexpr int LENGTH_DIGITS = 3;
constexpr int MIN_ROTATION = 1;
constexpr int MAX_ROTATION = 7;
constexpr unsigned char LENGTH_MASK = 0xA5;

// The rotation of the line's bytes: 1 + last key digit, clamped to 1..7.
int Rotation_For_Digit(int digit)
{
    int r = 1 + digit;
    if (r < MIN_ROTATION) r = MIN_ROTATION;
    if (r > MAX_ROTATION) r = MAX_ROTATION;
    return r;
}

unsigned char Rotate_Left(unsigned char b, int n)
{
    return static_cast<unsigned char>((b << n) | (b >> (8 - n)));
}

unsigned char Rotate_Right(unsigned char b, int n)
{
    return static_cast<unsigned char>((b >> n) | (b << (8 - n)));
}

// Noise of the high half of key byte i: varies with the position and digit
// but carries no information.
unsigned char Key_Byte(int i, int digit)
{
    const int noise = (digit * 7 + i * 5 + 3) & 0x0F;
    return static_cast<unsigned char>((noise << 4) | digit);
}

// A length digit character is stored as its rotated, masked byte, its
// position mixed in.
unsigned char Length_Byte(int i, char digit)
{
    return static_cast<unsigned char>(Rotate_Left(static_cast<unsigned char>(digit), 3) ^ (LENGTH_MASK + i));
}

char Length_Digit(int i, unsigned char stored)
{
    return static_cast<char>(Rotate_Right(static_cast<unsigned char>(stored ^ (LENGTH_MASK + i)), 3));
}

}  // namespace

int Format_Zone_Record_Line(const Zone_Record_Values* v, char* out, int capacity)
{
    if (v == nullptr || out == nullptr || capacity <= 0) return -1;
    const std::size_t name_length = strnlen(v->name, ZONE_NAME_SIZE);
    if (name_length >= ZONE_NAME_SIZE) return -1;
    if (std::memchr(v->name, 0xAE, name_length) != nullptr || std::memchr(v->name, 0xAF, name_length) != nullptr)
        return -1;
    const int n = std::snprintf(out, capacity, "%08d «%s» %d %d %d %d %d %d %d %d %d %d %d %f"_cp, v->key,
                                v->name, v->kind, v->postcode, v->area, v->longitude, v->latitude, v->height,
                                v->wind_zone, v->snow_zone, v->remark, v->quake_zone, v->subsoil_class, v->sapr);
    if (n < 0 || n >= capacity) return -1;
    return n;
}

int Scramble_Zone_Record(FILE* table, const char* line)
{
    if (table == nullptr || line == nullptr) return 0;
    const std::size_t length = std::strlen(line);
    if (length <= KEY_DIGITS || length > 999) return 0;
    for (int i = 0; i < KEY_DIGITS; ++i)
        if (line[i] < '0' || line[i] > '9') return 0;

    for (int i = 0; i < KEY_DIGITS; ++i)
        if (std::fputc(Key_Byte(i, line[i] - '0'), table) == EOF) return 0;
    char digits[LENGTH_DIGITS + 1];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(length));
    for (int i = 0; i < LENGTH_DIGITS; ++i)
        if (std::fputc(Length_Byte(i, digits[i]), table) == EOF) return 0;
    const int rotation = Rotation_For_Digit(line[KEY_DIGITS - 1] - '0');
    for (std::size_t i = KEY_DIGITS; i < length; ++i)
        if (std::fputc(Rotate_Left(static_cast<unsigned char>(line[i]), rotation), table) == EOF) return 0;
    return 1;
}

int Unscramble_Zone_Record(FILE* table, FILE* scratch)
{
    if (table == nullptr || scratch == nullptr) return 0;
    std::rewind(scratch);
    char key[KEY_DIGITS];
    for (int i = 0; i < KEY_DIGITS; ++i) {
        const int c = std::fgetc(table);
        if (c == EOF) return 0;
        key[i] = static_cast<char>('0' + (c & 0x0F));
    }
    const int last_digit = (key[KEY_DIGITS - 1] - '0') % 10;
    const int rotation = Rotation_For_Digit(last_digit);

    int length = 0;
    for (int i = 0; i < LENGTH_DIGITS; ++i) {
        const int c = std::fgetc(table);
        if (c == EOF) return 0;
        const char d = Length_Digit(i, static_cast<unsigned char>(c));
        if (d < '0' || d > '9') return 0;
        length = length * 10 + (d - '0');
    }
    if (length <= KEY_DIGITS) return 0;

    if (std::fwrite(key, 1, KEY_DIGITS, scratch) != KEY_DIGITS) return 0;
    for (int i = KEY_DIGITS; i < length; ++i) {
        const int c = std::fgetc(table);
        if (c == EOF) return 0;
        std::fputc(Rotate_Right(static_cast<unsigned char>(c), rotation), scratch);
    }
    std::fputc('\n', scratch);
    std::fflush(scratch);
    std::rewind(scratch);
    return 1;
}

int Read_Zone_Record_Line(FILE* scratch, Zone_Record_Values* v)
{
    if (scratch == nullptr || v == nullptr) return 0;
    std::rewind(scratch);
    *v = Zone_Record_Values{};
    if (std::fscanf(scratch, "%d", &v->key) != 1) return 0;
    char name[256] = "";
    Read_Long_Quoted_Text(scratch, name);
    const std::size_t name_length = strnlen(name, ZONE_NAME_SIZE - 1);
    std::memcpy(v->name, name, name_length);
    v->name[name_length] = '\0';
    int32_t* fields[] = {&v->kind, &v->postcode, &v->area, &v->longitude, &v->latitude, &v->height,
                         &v->wind_zone, &v->snow_zone, &v->remark, &v->quake_zone, &v->subsoil_class};
    for (int32_t* f : fields)
        if (std::fscanf(scratch, "%d", f) != 1) return 1;
    if (std::fscanf(scratch, "%lf", &v->sapr) != 1) v->sapr = 0.0;
    return 1;
}
