# What whoever builds the game may choose. The code reads these through BuildSettings.h.
option(SOLVARRA_DEVELOPMENT "Compile the developer test panel in" OFF)
option(SOLVARRA_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SOLVARRA_FUZZ "Build the save fuzzer, and instrument the game for it" OFF)

set(SOLVARRA_SAVE_PASSWORD "s0lvarra7whisk3" CACHE STRING
    "Password of the save cipher: 15 lower-case letters and digits. Saves made under another cannot be read.")

# Where the game can be found. What is left empty is not offered.
set(SOLVARRA_ANDROID_PACKAGE "" CACHE STRING "The package identifier in Android's store")
set(SOLVARRA_IPHONE_APP_ID "" CACHE STRING "The numeric identifier in the iPhone's store")
set(SOLVARRA_ANDROID_STORE_LINK "" CACHE STRING "The store's web page, added to shares everywhere but on the iPhone")
set(SOLVARRA_IPHONE_STORE_LINK "" CACHE STRING "The store's web page, added to shares on the iPhone")

# The maker's pages and addresses. The settings leave out those that are empty.
set(SOLVARRA_TERMS_LINK "" CACHE STRING "The web page of the terms of use")
set(SOLVARRA_FACEBOOK_LINK "" CACHE STRING "The maker's Facebook page")
set(SOLVARRA_TWITTER_LINK "" CACHE STRING "The maker's Twitter profile")
set(SOLVARRA_INSTAGRAM_LINK "" CACHE STRING "The maker's Instagram profile")
set(SOLVARRA_BLOG_LINK "" CACHE STRING "The maker's blog")
set(SOLVARRA_SUPPORT_MAIL "" CACHE STRING "The support mail address")
set(SOLVARRA_SUPPORT_MAIL_KOREAN "" CACHE STRING "The support mail address for those who play in Korean")

# The page of other games lists those that have a link.
set(SOLVARRA_MAKER_STORE_LINK "" CACHE STRING "The maker's page in the store")
foreach(game 1 2 3)
    set(SOLVARRA_GAME${game}_NAME "" CACHE STRING "The key of the game's name in assets/text, or the name itself")
    set(SOLVARRA_GAME${game}_ART "" CACHE STRING "The game's picture, as Group/Name under assets/art")
    set(SOLVARRA_GAME${game}_LINK "" CACHE STRING "The game's page in the store")
    set(SOLVARRA_GAME${game}_LINK_KOREAN "" CACHE STRING "The page for those who play in Korean, if it is another")
endforeach()
