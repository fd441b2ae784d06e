/*
 * Holds the word lists the data tool draws from: first names, surnames, streets, towns, class
 * styles, teachers and studio reminders. They form one SchoolWords, and the lists fill its members
 * by position, so their order here decides which list is which. SchoolRandom::pick chooses by
 * index, so adding, removing or reordering any entry changes every school a seed produces. Every
 * list pick draws from must stay non-empty.
 */
#include "dataset/SchoolWords.h"

namespace pv {

// The function-local static is built on the first call and returned by reference, so every caller
// shares one copy for the whole run.
const SchoolWords& TheSchoolWords() {
  // The first town is the default city in SchoolPeople's settings and the home of most households
  // there.
  static const SchoolWords words{
      {"Abigail", "Ada", "Alice", "Amelia", "Anna", "Ava", "Bella", "Brooke", "Camila", "Chloe", "Clara",
       "Daisy", "Elena", "Eliza", "Ella", "Emma", "Evelyn", "Faith", "Fiona", "Grace", "Hazel", "Ivy",
       "Jade", "Julia", "Katie", "Layla", "Leah", "Lily", "Lucy", "Maya", "Mia", "Molly", "Nora",
       "Olivia", "Paige", "Piper", "Quinn", "Rose", "Ruby", "Sadie", "Sara", "Sofia", "Stella", "Tessa",
       "Violet", "Willow", "Zoe"},
      {"Aaron", "Adam", "Ben", "Caleb", "Daniel", "Eli", "Ethan", "Felix", "Gabe", "Henry", "Isaac",
       "Jack", "Jonah", "Leo", "Liam", "Lucas", "Max", "Miles", "Nate", "Noah", "Oscar", "Owen", "Sam",
       "Theo", "Toby", "Wyatt"},
      {"Andrea", "Beth", "Carol", "Diane", "Ellen", "Gail", "Helen", "Janet", "Karen", "Laura", "Martha",
       "Nancy", "Pam", "Rachel", "Susan", "Teresa", "Brian", "Carl", "David", "Frank", "Greg", "Jim",
       "Keith", "Mark", "Paul", "Robert", "Steve", "Tom"},
      {"Abernathy", "Ashby", "Bellweather", "Birchfield", "Blakemore", "Brightwell", "Calloway", "Carrow",
       "Castellan", "Chadwick", "Corwin", "Dalton", "Delacroix", "Denholm", "Eastwick", "Ellery",
       "Fairbanks", "Fenwick", "Garroway", "Glendower", "Greaves", "Halloran", "Harwood", "Hollis",
       "Ingram", "Jessup", "Kettering", "Kincaid", "Lancaster", "Larkin", "Lindqvist", "Marchetti",
       "Merriweather", "Mortimer", "Nakamura", "Novak", "Okafor", "Oakhurst", "Pemberton", "Prescott",
       "Quillan", "Radcliffe", "Ravenscroft", "Rourke", "Salcedo", "Sheffield", "Stanhope", "Sutter",
       "Thorne", "Trevino", "Underhill", "Valentine", "Vasquez", "Wakefield", "Whitlock", "Winslow",
       "Yardley", "Zabrowski"},
      {"Maple Ave", "Oak St", "Birch Ln", "Cedar Ct", "Willow Dr", "Elm St", "Juniper Way", "Aspen Rd",
       "Linden Pl", "Hawthorn Dr", "Chestnut St", "Magnolia Ln", "Sycamore Rd", "Poplar Ave",
       "Orchard Way", "Meadow Ln", "Brookside Dr", "Hillcrest Rd", "Lakeview Ct", "Sunset Blvd",
       "Cherry Ln", "Park Ave", "Ridge Rd", "Harbor St"},
      {"Springfield", "Millbrook", "Fairhaven", "Cedar Grove", "Lakeside", "Pine Hollow"},
      {"Ballet", "Tap", "Jazz", "Hip Hop", "Lyrical", "Pointe", "Acro", "Modern", "Pre-Ballet",
       "Tiny Tots", "Adult Tap", "Contemp"},
      {"Ms. Ellery", "Ms. Quillan", "Mr. Salcedo", "Ms. Harwood", "Ms. Okafor", "Mr. Denholm",
       "Ms. Lindqvist", "Ms. Castellan"},
      {"Order recital costumes this week", "Studio floors waxed - no classes",
       "Send tuition reminders to late accounts", "Recital dress rehearsal at the theater",
       "Staff meeting after the last class", "Renew the studio insurance", "Picture day for all classes"},
  };
  return words;
}

}  // namespace pv
