"""The game's one palette, and the two ages with their factory kinds and products."""

from svgkit import OUTLINE

# Every colour the art uses comes from here (shades are derived from these in svgkit).
PALETTE = {
    "outline": OUTLINE,
    "red": "#F2545B",
    "coral": "#FF7F66",
    "orange": "#FF9F43",
    "amber": "#FFB938",
    "yellow": "#FFD23F",
    "lemon": "#FFE66D",
    "lime": "#A8E05F",
    "green": "#4CC26E",
    "darkgreen": "#2E9B5A",
    "mint": "#7BE8C4",
    "teal": "#2EC4B6",
    "cyan": "#4FD1F2",
    "sky": "#8ED1F5",
    "blue": "#3D8BFD",
    "navy": "#34489A",
    "indigo": "#6464E0",
    "purple": "#9B5DE5",
    "lilac": "#C9A7F5",
    "pink": "#FF8CC6",
    "magenta": "#E0479E",
    "brown": "#A8683F",
    "darkbrown": "#7A4A2E",
    "tan": "#E0A867",
    "sand": "#F4D9A6",
    "cream": "#FFF4DC",
    "white": "#FBFAFF",
    "silver": "#D5D9E8",
    "grey": "#AEB3C8",
    "steel": "#8990AC",
    "slate": "#5D6283",
    "charcoal": "#43465E",
    "skin": "#F7C9A1",
    "skin2": "#D89A6A",
    "skin3": "#A56B45",
    "brick": "#D9735A",
    "grass": "#6CCB5F",
    "dirt": "#B7825A",
    "glass": "#A9E4FA",
    "gold": "#FFC233",
}
C = PALETTE

AGES = [
    {
        "id": "A",
        "name": "Modern Times",
        "background": "#8ED1F5",
        "factories": [
            {
                "id": "lemonade",
                "name": "Lemon Fizz",
                "color": C["yellow"],
                "products": [
                    "Lemon", "Lemonade Glass", "Soda Can", "Juice Box", "Water Bottle",
                    "Ice Pop", "Fizzy Bottle", "Milkshake", "Smoothie Cup", "Lemonade Jug",
                ],
            },
            {
                "id": "toys",
                "name": "Toy Works",
                "color": C["red"],
                "products": [
                    "Bouncy Ball", "Yo-Yo", "Rubber Duck", "Toy Blocks", "Spinning Top",
                    "Toy Car", "Teddy Bear", "Kite", "Toy Drum", "Toy Sailboat",
                ],
            },
            {
                "id": "bakery",
                "name": "Golden Bakery",
                "color": C["orange"],
                "products": [
                    "Cookie", "Bread Loaf", "Croissant", "Donut", "Cupcake",
                    "Pretzel", "Baguette", "Muffin", "Cherry Pie", "Layer Cake",
                ],
            },
            {
                "id": "textiles",
                "name": "Cozy Threads",
                "color": C["purple"],
                "products": [
                    "Yarn Ball", "Sock", "Mitten", "T-Shirt", "Baseball Cap",
                    "Scarf", "Bow Tie", "Jeans", "Dress", "Sneaker",
                ],
            },
            {
                "id": "electronics",
                "name": "Spark Electronics",
                "color": C["blue"],
                "products": [
                    "Battery", "Light Bulb", "Power Plug", "Headphones", "Smartphone",
                    "Wrist Watch", "Radio", "Camera", "Game Pad", "Laptop",
                ],
            },
        ],
    },
    {
        "id": "B",
        "name": "Future City",
        "background": "#4B3F8F",
        "factories": [
            {
                "id": "robots",
                "name": "Robo Forge",
                "color": C["teal"],
                "products": [
                    "Bolt", "Gear", "Robot Head", "Robot Arm", "Vacuum Bot",
                    "Wheel Droid", "Robot Dog", "Spider Bot", "Android", "Mech Suit",
                ],
            },
            {
                "id": "solar",
                "name": "Sun Harvest",
                "color": C["amber"],
                "products": [
                    "Solar Cell", "Sun Lamp", "Power Bank", "Solar Panel", "Energy Capsule",
                    "Wind Turbine", "Solar Lantern", "Solar Tree", "Solar Satellite", "Fusion Core",
                ],
            },
            {
                "id": "drones",
                "name": "Sky Drone Lab",
                "color": C["cyan"],
                "products": [
                    "Bee Drone", "Quadcopter", "Camera Drone", "Racing Drone", "Delivery Drone",
                    "Hexacopter", "Drone Remote", "Wing Drone", "Rescue Drone", "Cargo Drone",
                ],
            },
            {
                "id": "hovercars",
                "name": "Hover Motors",
                "color": C["magenta"],
                "products": [
                    "Hoverboard", "Jet Pack", "Hover Scooter", "Hover Bike", "Bubble Car",
                    "Hover Taxi", "Hover Racer", "Hover Van", "Hover Bus", "Hover Yacht",
                ],
            },
            {
                "id": "spacefood",
                "name": "Orbit Snacks",
                "color": C["lime"],
                "products": [
                    "Food Tube", "Astro Pouch", "Nutri Bar", "Space Pills", "Moon Cheese",
                    "Star Candy", "Astro Ice Cream", "Galaxy Drink", "Planet Donut", "Rocket Pop",
                ],
            },
        ],
    },
]
