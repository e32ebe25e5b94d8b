# What whoever builds the game may choose. The code reads these through BuildSettings.h.
option(SOLVARRA_DEVELOPMENT "Compile the developer test panel in" OFF)
option(SOLVARRA_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(SOLVARRA_SAVE_PASSWORD "s0lvarra7whisk3" CACHE STRING
    "Password of the save cipher: 15 lower-case letters and digits. Saves made under another cannot be read.")

# Where the game can be found. What is left empty is not offered.
set(SOLVARRA_ANDROID_PACKAGE "" CACHE STRING "The package identifier in Android's store")
set(SOLVARRA_IPHONE_APP_ID "" CACHE STRING "The numeric identifier in the iPhone's store")
set(SOLVARRA_ANDROID_STORE_LINK "" CACHE STRING "The store's web page, added to shares everywhere but on the iPhone")
set(SOLVARRA_IPHONE_STORE_LINK "" CACHE STRING "The store's web page, added to shares on the iPhone")
