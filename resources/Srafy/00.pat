; Florvane: šrafy kategorie Základní šrafy
; délky v jednotkách m
*ZAKLAD-45,šikmé èáry 45°
45, 0, 0, 0, 0.1
*ZAKLAD-135,šikmé èáry 135°
135, 0, 0, 0, 0.1
*ZAKLAD-0,vodorovné èáry
0, 0, 0, 0, 0.1
*ZAKLAD-90,svislé èáry
90, 0, 0, 0, 0.1
*KRIZ-45,køížová šrafa 45°
45, 0, 0, 0, 0.1
135, 0, 0, 0, 0.1
*KRIZ-90,køížová šrafa pravoúhlá
0, 0, 0, 0, 0.1
90, 0, 0, 0, 0.1
*ZAKLAD-45-CARKY,èárkovaná šrafa 45°
45, 0, 0, 0.05, 0.1, 0.12, -0.04
*ZAKLAD-BODY,body v pravidelném rastru
0, 0, 0, 0.04, 0.08, 0, -0.08
