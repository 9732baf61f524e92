# Reverse-DNS id shared by the desktop entry, the icon and the AppStream data.
set(POTMAX_APP_ID io.github.potmax.potmax)
