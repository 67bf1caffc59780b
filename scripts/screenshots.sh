#!/usr/bin/env bash
# Draws every scene of content/scenes headless into docs/places/<scene>.png, plays the recordings of
# docs/ into their pictures, and writes the README's list of places (between its "places" markers):
# one line and one picture per place. A scene without a line below gets its name as its line. Builds
# the program first when it is missing.
#   scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -x build/app/playhouse ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "${PLAYHOUSE_JOBS:-$(nproc)}" --target playhouse
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# A later run (the first run's privacy popup was confirmed once), in a folder of its own.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"FirstTimeGamePlay": 1}' > "$data/settings.json"

mkdir -p docs/places
listing=$(mktemp)
for file in content/scenes/*.json; do
  scene=$(basename "$file" .json)
  picture="docs/places/$(echo "$scene" | tr 'A-Z ' 'a-z-').png"
  # Long enough for the buttons to pop in; the loading screen moves on by itself, so it is caught early.
  frames=360
  [ "$scene" = "Loading" ] && frames=70
  rm -f "$data"/*.dat
  build/app/playhouse --scene "$scene" --headless --frames "$frames" --data-dir "$data" --screenshot "$picture" \
    >/dev/null
  printf '%s\t%s\n' "$scene" "$picture" >> "$listing"
done

# The moments the README and the notes show: each recording of docs/ played into the picture of
# its name (docs/<name>.replay -> docs/<name>.png), in the scene it was recorded in.
declare -A replay_scene=(
  [character-bar]="Kitchen Interior" [playground]="Playground" [lion-cave]="Lion Cave" [dragon-cave]="Dragon Cave"
)
for name in "${!replay_scene[@]}"; do
  rm -f "$data"/*.dat
  build/app/playhouse --scene "${replay_scene[$name]}" --headless --data-dir "$data" --replay "docs/$name.replay" \
    --screenshot "docs/$name.png" >/dev/null
done

python3 - "$listing" <<'PY'
import sys

LINES = {
    "MainMenu": "The main menu: the big play button leads onto the jungle map.",
    "Loading": "The loading screen between the map and the places beyond it.",
    "Jungle Map 1": "The first map screen: the market stall and the sign to the games corner.",
    "Jungle Map 2": "The second map screen: the bedroom's house and the kitchen's house.",
    "Jungle Map 3": "The third map screen: the lion's cave and the dragon's cave.",
    "Market": "The market: fruit and vegetable stalls, crates that hand out more, scales, a till and a basket.",
    "Kitchen Interior": "The kitchen: cups, food, cupboards, the fridge, the stove, the bear to feed and the family.",
    "Bedroom Interior": "The bedroom: beds, a sofa, a wardrobe of clothes, hats, toys, balloons and a kite.",
    "Playground": "The playground: a spiral slide, a trampoline, an archery spot, a sand castle, a toy digger and a plane to build.",
    "Lion Cave": "The lion's cave: a sleepy lion, twinkling crystals, a lantern and a rattle that springs back.",
    "Dragon Cave": "The dragon's cave: two dragons that swap ledges and a heap of gold that sprays coins.",
    "Arcade": "The games corner: one big button for each game.",
    "Basket Ball": "Basket ball: throw the ball into the hoop.",
    "Wack A Mole": "Whack-a-mole: tap the animals, never the bombs.",
    "Fishing": "Fishing: the cat in the boat catches the fish with its hook.",
    "Car Game": "The car game: steer along the three-lane road past the obstacles and collect the stars.",
    "FootBall": "Football: kick the ball past the keepers into the goal.",
}
ORDER = ["MainMenu", "Loading", "Jungle Map 1", "Market", "Arcade", "Basket Ball", "Wack A Mole", "Fishing",
         "Car Game", "FootBall", "Jungle Map 2", "Kitchen Interior", "Bedroom Interior", "Playground",
         "Jungle Map 3", "Lion Cave", "Dragon Cave"]
places = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
places.sort(key=lambda p: (ORDER.index(p[0]) if p[0] in ORDER else len(ORDER), p[0]))
block = ["<!-- places: written by scripts/screenshots.sh -->", ""]
for scene, picture in places:
    block += [f"**{scene}.** {LINES.get(scene, scene + '.')}", "", f'<img src="{picture}" alt="{scene}" width="480">', ""]
block.append("<!-- /places -->")

readme = open("README.md").read()
start, end = readme.find("<!-- places"), readme.find("<!-- /places -->")
if start < 0 or end < 0:
    raise SystemExit("README.md has no places markers")
readme = readme[:start] + "\n".join(block) + readme[end + len("<!-- /places -->"):]
open("README.md", "w").write(readme)
print(f"{len(places)} places drawn into docs/places/")
PY
rm -f "$listing"
