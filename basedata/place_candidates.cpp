// The candidate list of the last location search.
#include <cstdlib>
#include <cstring>

#include "basedata/location_lookup.h"

Place_Candidate_List PLACE_CANDIDATES = {nullptr, nullptr, 0};
Place_Candidate* PLACE_CHOSEN = nullptr;

void Clear_Place_Candidates()
{
    Place_Candidate* node = PLACE_CANDIDATES.first;
    while (node != nullptr) {
        Place_Candidate* next = node->next;
        std::free(node);
        node = next;
    }
    PLACE_CANDIDATES = {nullptr, nullptr, 0};
    PLACE_CHOSEN = nullptr;
}

void Add_Place_Candidate(int32_t key, const char* name, int32_t postcode)
{
    Place_Candidate* node = static_cast<Place_Candidate*>(std::calloc(1, sizeof(Place_Candidate)));
    if (node == nullptr) return;
    node->key = key;
    node->postcode = postcode;
    if (name != nullptr) std::strncpy(node->name, name, sizeof node->name - 1);
    Look_Up_Region_Names(key, node->district, node->state, sizeof node->district);
    if (PLACE_CANDIDATES.last != nullptr) PLACE_CANDIDATES.last->next = node;
    else PLACE_CANDIDATES.first = node;
    PLACE_CANDIDATES.last = node;
    ++PLACE_CANDIDATES.count;
}
